/*
 * Passes recycling and questions on to whichever view the record has, so callers needn't know its
 * kind. A record with neither view counts as neither cut nor missed.
 */
#include "level/track/parkour_beat_model.h"

#include "engine/scene/object.h"
#include "level/track/rise_views.h"

namespace marvolune {

void ParkourBeatModel::Recycle() {
  if (SpawnedObject) SpawnedObject->SetLocalPosition(track::kParking);
}

void ParkourBeatModel::RecycleView() const {
  if (cubeView) cubeView->Recycle();
  if (stingView) stingView->Recycle();
}

bool ParkourBeatModel::IsCut() const { return (cubeView && cubeView->IsCut) || (stingView && stingView->IsCut); }

bool ParkourBeatModel::IsMiss() const { return (cubeView && cubeView->IsMiss) || (stingView && stingView->IsMiss); }

}  // namespace marvolune
