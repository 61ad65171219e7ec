/*
 * Gathers the bake's steps in one table: each row holds a name, the function that plans its jobs,
 * and the code that those jobs depend on.
 */
#include "bake/art/art.h"
#include "bake/catalogue/catalogue.h"
#include "bake/config/config.h"
#include "bake/covers/covers.h"
#include "bake/plan.h"
#include "bake/server/server.h"
#include "bake/shaders/shaders.h"
#include "bake/songs/songs.h"
#include "bake/sounds/sounds.h"
#include "bake/story/story.h"
#include "bake/terms/terms.h"
#include "bake/text/text.h"

namespace bake {

// Jobs start in this order, so the slow steps come first.
std::vector<Step> AllSteps() {
  // A change in a row's code paths runs that step's jobs again. A step that starts to use another
  // folder's code needs it listed here, or its old outputs stay.
  return {
      {"songs", PlanSongs, {"songs", "music", "levels", "audio", "../../src/engine/audio/spectrum_track.h"}},
      {"sounds", PlanSounds, {"sounds", "music", "audio"}},
      {"covers", PlanCovers, {"covers", "songs", "picture.cpp"}},
      {"catalogue", PlanCatalogue, {"catalogue", "songs"}},
      {"art",
       PlanArt,
       {"art", "picture.cpp", "../../src/engine/render/mip_chain.h", "../../src/engine/render/mip_chain.cpp"}},
      {"config", PlanConfig, {"config", "terms"}},
      {"server", PlanServerPictures, {"server", "picture.cpp"}},
      {"shaders", PlanShaders, {"shaders"}},
      {"story", PlanStory, {"story"}},
      {"terms", PlanTerms, {"terms", "../../src/engine/locale/lang.h"}},
      {"text", PlanText, {"text"}},
  };
}

}  // namespace bake
