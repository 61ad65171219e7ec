#pragma once

#include <memory>

#include "engine/core/owner.h"
#include "engine/inject/inject.h"

namespace engine {

// What a bound signal does. Each dispatch makes a new command and calls its public `Execute`, which takes the signal's
// arguments or none. The command then lives for as long as one of its routines, listeners or callbacks does.
class Command : public Owner, public std::enable_shared_from_this<Command> {
 protected:
  Command();

  // The context that bound the command, and that context's object.
  Ref<Context> context;
  Ref<Object> contextView;

 private:
  std::shared_ptr<void> KeepAlive() override { return weak_from_this().lock(); }
};

}  // namespace engine
