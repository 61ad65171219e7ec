#pragma once

#include <memory>

namespace engine {

// Asks something that a script runs to end early. Each play of a script has one source; its commands get tokens.
//   Lazily: the script is being replaced, so whatever waits for the player (a tap, a choice) may give up.
//   As soon as possible: the player is torn down, so nothing more should be shown or changed.
class CancellationToken {
 public:
  // A token that is never cancelled.
  CancellationToken() = default;

  bool CancellationRequested() const { return _state && _state->requested; }
  bool StopAsSoonAsPossible() const { return _state && _state->asSoonAsPossible; }

 private:
  friend class CancellationSource;
  struct State {
    bool requested = false;
    bool asSoonAsPossible = false;
  };
  explicit CancellationToken(std::shared_ptr<const State> state) : _state(std::move(state)) {}

  std::shared_ptr<const State> _state;
};

class CancellationSource {
 public:
  CancellationToken Token() const { return CancellationToken(_state); }

  // Asking again as soon as possible hastens a lazy request; nothing takes a request back.
  void Cancel(bool asSoonAsPossible) {
    _state->requested = true;
    _state->asSoonAsPossible = _state->asSoonAsPossible || asSoonAsPossible;
  }

 private:
  std::shared_ptr<CancellationToken::State> _state = std::make_shared<CancellationToken::State>();
};

}  // namespace engine
