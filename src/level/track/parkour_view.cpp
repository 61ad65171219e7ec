#include "level/track/parkour_view.h"

#include "app/state/run_model.h"
#include "app/state/session_model.h"
#include "app/util/res_finder.h"
#include "data/save/usr_data_model.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/position_constraint.h"
#include "engine/render/mesh_renderer.h"
#include "level/player/player_view.h"
#include "level/run_level_resources_model.h"
#include "level/track/rise_views.h"
#include "popups/framework/pop_signals.h"

namespace marvolune {
namespace {

namespace Label = GameBeatLabel;

// The scene whose road takes the third of the other materials.
constexpr const char* kMonochromeScene = "-3";
constexpr size_t kMonochromeRoadMaterial = 2;
// How far ahead of the runner a fake rides: units for each unit of its volume and each second of a beat.
constexpr float kFakeUnitsPerVolume = 1.5f;
// A fake's end marker names it by its volume, within this much.
constexpr float kFakeVolumeTolerance = 0.1f;
// A lane is reached when the runner is this close to it.
constexpr float kLaneReached = 0.1f;

constexpr ParkourEnemyType kPooledTypes[] = {ParkourEnemyType::Cube,      ParkourEnemyType::Sting,
                                             ParkourEnemyType::JiuCai,    ParkourEnemyType::RiseCube,
                                             ParkourEnemyType::RiseSting, ParkourEnemyType::RiseJiucai};

RiseMotion* RiseOf(const ParkourBeatModel& record) {
  if (record.riseCubeView) return &record.riseCubeView->rise;
  if (record.riseStingView) return &record.riseStingView->rise;
  return nullptr;
}

}  // namespace

void ParkourView::Init(int roadCount) {
  roadObjs.clear();
  for (int index = 0; index < roadCount; ++index) roadObjs.push_back(object.Find("Road" + std::to_string(index)));
  player = object.Find("Player");
  if (player) player->GetOrAdd<PlayerView>();
  _audioVisualization = object.Find("AudioVisualization");
}

void RiseFlag::SetStartDistan() {
  startDistance = waveModel && beatModel ? (beatModel->BeatTime() - waveModel->BeatTime()) * track::kSpeed : 0;
}

bool RiseChannels::Mark(const BeatModel& marker) {
  const std::string_view label = marker.ModelName;
  const auto is = [label](std::initializer_list<Label::Label> labels) { return std::ranges::count(labels, label) > 0; };
  const bool start = is({Label::CubeRiseStart, Label::CubeRiseStart2, Label::StingRiseStart, Label::StingRiseStart2});
  const bool wave = is({Label::CubeRiseWave, Label::CubeRiseWave2, Label::StingRiseWave, Label::StingRiseWave2});
  const bool end = is({Label::CubeRiseEnd, Label::CubeRiseEnd2, Label::StingRiseEnd, Label::StingRiseEnd2});
  if (!start && !wave && !end) return false;
  RiseFlag& flag = _flags[static_cast<size_t>(Label::GetRiseFlagType(label))];
  if (start) {
    flag.beatModel = marker;
    flag.isRiseFlag = true;
    flag.SetStartDistan();
  } else if (wave) {
    flag.waveModel = marker;
    flag.isRiseFlag = false;
  } else {
    // The channel keeps its last start marker.
    flag.waveModel.reset();
    flag.isRiseFlag = false;
  }
  return true;
}

void RiseChannels::Arm(const ParkourBeatModel& record, float z, float startZ) const {
  RiseMotion* rise = RiseOf(record);
  if (!rise || record.riseFlagType == RiseFlagType::Null) return;
  const RiseFlag& flag = _flags[static_cast<size_t>(record.riseFlagType)];
  rise->DoAppear = flag.isRiseFlag;
  if (!rise->DoAppear) return;
  // Under a wave an object rises as the runner comes within the lead of it; else all rise once the start is passed.
  const float target = flag.waveModel || !flag.beatModel ? z : flag.beatModel->BeatTime() * track::kSpeed + startZ;
  rise->StartRise(flag.startDistance, target);
}

void TrackMusic::Init(Object& track) {
  if (!_audioSource) {
    AudioSource& source = track.AddAsleep<AudioSource>();
    source.playOnAwake = false;
    source.loop = false;
    track.Wake();
    _audioSource = &source;
    Listen(*setVol, [this](float music, float) { _audioSource->volume = music; });
  }
  _audioSource->clip = resources->audioClip();
  _audioSource->volume = usrDataModel->usrSettingModel.musicVolume;
  musicSource->Dispatch(_audioSource);
}

void TrackMusic::Play() {
  if (_audioSource) {
    _audioSource->Stop();
    _audioSource->Play();
  }
  resources->DoWatch(WatchAction::ReStart);
}

void TrackMusic::Resume() {
  if (_audioSource) _audioSource->UnPause();
  resources->DoWatch(WatchAction::Start);
}

void TrackMusic::Pause() {
  resources->DoWatch(WatchAction::Stop);
  if (_audioSource) _audioSource->Pause();
}

float TrackMusic::Seconds() const {
  if (!resources->levelWatch) return 0;
  return static_cast<float>((resources->ElapsedMilliseconds() - usrDataModel->SetDelay) / 1000);
}

TrackPools::TrackPools() {
  for (ParkourEnemyType type : kPooledTypes) {
    _pools.emplace(type, Pool({}, [](const Record& record) { record->Recycle(); }));
  }
}

void TrackPools::Init(Object& root, IRunLevelResourcesModel& resources) {
  _root = &root;
  _resources = &resources;
  InitPool(ParkourEnemyType::Cube, kCubePoolInitialSize);
  InitPool(ParkourEnemyType::Sting, kStingPoolInitialSize);
  InitPool(ParkourEnemyType::JiuCai, kJiucaiPoolInitialSize);
  InitPool(ParkourEnemyType::RiseCube, kRiseCubePoolInitialSize);
  InitPool(ParkourEnemyType::RiseSting, kRiseStingPoolInitialSize);
  InitPool(ParkourEnemyType::RiseJiucai, kRiseJiucaiPoolInitialSize);
}

void TrackPools::InitPool(ParkourEnemyType type, int count) {
  std::vector<Record> records;
  for (int i = 0; i < count; ++i) records.push_back(Obtain(type));
  for (const Record& record : records) {
    record->RecycleView();
    Release(record);
  }
}

TrackPools::Record TrackPools::Obtain(ParkourEnemyType type) {
  Record record = PoolOf(type).Obtain();
  if (!record->Initialized) SetParkourBeatModel(*record, type);
  return record;
}

void TrackPools::Release(const Record& record) { PoolOf(record->parkourEnemyType).Release(record); }

TrackPools::Record TrackPools::ObtainFake(const std::string& label) {
  const auto found = _resources->FakePrefabObj.find(label);
  if (found == _resources->FakePrefabObj.end() || !found->second) return nullptr;
  Record record = StaticCubePool.try_emplace(label).first->second.Obtain();
  if (!record->Initialized) {
    record->SpawnedObject = found->second->Instantiate(_root);
    record->parkourEnemyType = ParkourEnemyType::FakeItem;
    record->Initialized = true;
  }
  return record;
}

int TrackPools::CountAll(ParkourEnemyType type) const { return _pools.at(type).CountAll(); }

TrackPools::Pool& TrackPools::PoolOf(ParkourEnemyType type) { return _pools.at(type); }

void TrackPools::SetParkourBeatModel(ParkourBeatModel& record, ParkourEnemyType type) {
  using enum ParkourEnemyType;
  const bool isSting = type == Sting || type == RiseSting;
  const bool isJiucai = type == JiuCai || type == RiseJiucai;
  const auto& made = isSting ? _resources->StingObj : isJiucai ? _resources->JiucaiObj : _resources->BeatBlockObj;
  const Ref<Object> spawned = made->Instantiate(_root);
  record.SpawnedObject = spawned;
  record.parkourEnemyType = type;
  if (isSting) {
    if (type == RiseSting) {
      record.riseStingView = spawned->Add<RiseStingView>();
      record.stingView = record.riseStingView;
    } else {
      record.stingView = spawned->Add<StingView>();
    }
    record.boxCollider = spawned->Find<BoxCollider>("Cube");
  } else {
    if (type == RiseCube || type == RiseJiucai) {
      record.riseCubeView = spawned->Add<RiseCubeView>();
      record.cubeView = record.riseCubeView;
    } else {
      record.cubeView = spawned->Add<CubeView>();
    }
    record.boxCollider = spawned->Get<BoxCollider>();
    const int sounds = static_cast<int>(_resources->HitSounds.size());
    record.cubeView->soundIndex = Engine::Get<Random>().Range(0, sounds);
  }
  record.Initialized = true;
}

void FakeItems::Add(int key, float volume, Ref<Object> item) { _items.push_back({key, volume, std::move(item)}); }

void FakeItems::DisableFakeObject(int key, float volume) {
  Log("Try Fake Object{0},{1}", key, volume);
  const auto found = std::ranges::find_if(_items, [&](const Item& item) {
    return std::abs(volume - item.distance) < kFakeVolumeTolerance && item.index == key;
  });
  if (found != _items.end()) {
    if (found->object) found->object->SetActive(false);
    _items.erase(found);
    LogWarning("Delete Fake Object{0},{1}", key, volume);
  }
  Log("Try Disable Fake");
}

void FakeItems::DisableAll() {
  for (const Item& item : _items) {
    if (item.object) item.object->SetActive(false);
  }
  _items.clear();
}

void TrackLasers::Find() {
  const Ref<Object> background = Object::FindWithTag(track::kBackgroundTag);
  if (!background) return;
  _laserLeft = background->Find<Animator>("Laser/Track Laser/Bottom LightLeft");
  _laserRight = background->Find<Animator>("Laser/Track Laser/Bottom LightRight");
}

void TrackLasers::ShakeLeft() {
  if (_laserLeft) _laserLeft->Play("LaserLeftShake");
}

void TrackLasers::ShakeRight() {
  if (_laserRight) _laserRight->Play("LaserRightShake");
}

TrackLasers::Side TrackLasers::LandingSide(float x, float lastX, float offset) {
  if (std::abs(lastX - x) < offset) return Side::None;
  for (const float outer : {track::kOuterLaneX, -track::kOuterLaneX}) {
    if (std::abs(x - outer) < kLaneReached && std::abs(lastX - outer) > kLaneReached) {
      return outer > 0 ? Side::Right : Side::Left;
    }
  }
  return Side::None;
}

void TrackLasers::CheckMoveLaser(float x, float lastX, float offset) {
  const Side side = LandingSide(x, lastX, offset);
  if (side == Side::Right) ShakeRight();
  if (side == Side::Left) ShakeLeft();
}

void ParkourMediator::OnRegister() {
  _playerFollower = Object::FindWithTag(track::kFollowerTag);
  Listen(*playerMove, &ParkourMediator::CheckRoad);
  Listen(*gameStateUpdate, &ParkourMediator::GameStateUpdate);
  Listen(*laserShakeLeft, [this] { _lasers.ShakeLeft(); });
  Listen(*laserShakeRight, [this] { _lasers.ShakeRight(); });
  _endEntity = view->object.Find(std::string(Label::EndEntity));
  if (_endEntity) _endEntity->SetActive(false);
  Init();
}

void ParkourMediator::Init() {
  if (!resources->BeatBlockObj || !resources->StingObj || !resources->JiucaiObj) {
    Log("WaitForBlockLoad");
    CallAfter(kRetrySeconds, &ParkourMediator::Init);
    return;
  }
  _pools.Init(view->object, *resources);
  SetAmbient(0);
  _lasers.Find();
  view->Init(RoadCount);
  _initialized = true;
}

void ParkourMediator::NewGame() {
  if (runModel->RunScene() == kMonochromeScene) {
    const std::shared_ptr<AmbientMatUsing> materials = ResFinder::ambientMatUsing();
    if (materials && materials->_otherMatArr.size() > kMonochromeRoadMaterial) {
      for (const Ref<Object>& road : view->roadObjs) {
        if (const Ref<MeshRenderer> renderer = road ? road->Get<MeshRenderer>() : nullptr) {
          renderer->material = materials->_otherMatArr[kMonochromeRoadMaterial];
        }
      }
    }
  }
  const Ref<Object> ready = view->object.Find("ReadyGameTrigger");
  if (!resources->BeatModels.empty()) _perBeatTime = resources->BeatModels.front().PerBeatTime();
  _playerStartPosition = ready ? ready->Position() : track::kStart;
  _playerCurrentPosition = _playerLastPosition = _playerStartPosition;
  readyGamePos->Dispatch(_playerStartPosition);
  const Ref<Object> pullSword = view->object.Find("PullSwordTrigger");
  pullSwordPos->Dispatch(pullSword ? pullSword->Position() : _playerStartPosition);
  _playerCurrentRoad = 0;
  _fakes.DisableAll();
  _music.Init(view->object);
}

void ParkourMediator::GameStateUpdate(GameState state) {
  switch (state) {
    case GameState::LoadingFinish: return NewGame();
    case GameState::Running: return gameStateModel->PreState == GameState::LReady ? _music.Play() : _music.Resume();
    case GameState::Dead:
    case GameState::SysPPause:
    case GameState::UiPause: return _music.Pause();
    case GameState::Revive: return ReviveToClearEnemy();
    default: return;
  }
}

void ParkourMediator::Update() {
  if (gameStateModel->State() != GameState::Running) return;
  runtimeProgress->Dispatch(SongSeconds());
  _lasers.CheckMoveLaser(_playerCurrentPosition.x, _playerLastPosition.x, sessionModel->LaserShakeOffset);
}

void ParkourMediator::CheckRoad(Vec3 position) {
  if (!_initialized) return;
  SetAmbient(SongSeconds());
  ClearEnemy(position.z);
  _playerLastPosition = _playerCurrentPosition;
  _playerCurrentPosition = position;
  MoveRoads(position.z);
  GenerateBeatBlock(position.z);
  ApplyFunctionModel(position.z);
}

void ParkourMediator::SetAmbient(float seconds) {
  std::deque<AmbientModel>& queue = resources->AmbientModels;
  while (!queue.empty() && queue.front().BeatTime() <= seconds) {
    const AmbientModel due = std::move(queue.front());
    queue.pop_front();
    injectAmbient->Dispatch(due);
  }
}

void ParkourMediator::ClearEnemy(float z) {
  // From the end, so that entries can go on the way.
  for (size_t index = _enemyList.size(); index-- > 0;) {
    if (index < _enemyList.size()) ClearOneEnemy(index, z);
  }
}

void ParkourMediator::ClearOneEnemy(size_t index, float z) {
  const TrackPools::Record record = _enemyList[index];
  const Vec3 position = record->SpawnedObject->Position();
  if (position.z < z - MissOffset && IsCube(record->parkourEnemyType) && !record->IsCut() && !record->IsMiss()) {
    record->cubeView->IsMiss = true;
    inputHitRank->Dispatch(InputHitRank::Miss);
    cubeMiss->Dispatch(position);
  }
  const bool stays =
      record->parkourEnemyType == ParkourEnemyType::EndEntity || record->parkourEnemyType == ParkourEnemyType::FakeItem;
  if (position.z < z - ClearCubeOffset && !stays) Retire(record);
}

void ParkourMediator::Retire(const TrackPools::Record& record) {
  record->RecycleView();
  std::erase(_enemyList, record);
  _pools.Release(record);
}

void ParkourMediator::MoveRoads(float z) {
  const std::vector<Ref<Object>>& roads = view->roadObjs;
  if (roads.size() != RoadCount || std::ranges::count(roads, nullptr)) return;
  const int next = (_playerCurrentRoad + 1) % RoadCount;
  const float length = roads[next]->LocalScale().x;
  if (!(z > roads[next]->Position().z - 0.5f * length + RoadArriveOffset)) return;
  _playerCurrentRoad = next;
  Object& passed = *roads[(next + RoadCount - 1) % RoadCount];
  passed.SetLocalPosition(passed.LocalPosition() + Vec3(0, 0, RoadCount * length));
}

void ParkourMediator::GenerateBeatBlock(float z) {
  using enum ParkourEnemyType;
  std::deque<BeatModel>& queue = resources->BeatModels;
  while (!queue.empty()) {
    const float bz = ZOf(queue.front());
    if (bz > z + GenerateCubeOffset) break;
    const BeatModel beat = std::move(queue.front());
    queue.pop_front();
    const std::string_view label = beat.ModelName;
    if (label == Label::Cube) {
      Spawn(beat, Cube, RiseFlagType::Null, bz);
    } else if (label == Label::JiuCai) {
      Spawn(beat, JiuCai, RiseFlagType::Null, bz);
    } else if (label == Label::Sting) {
      Spawn(beat, Sting, RiseFlagType::Null, bz);
    } else if (label == Label::EndEntity) {
      SpawnEnd(beat, bz);
    } else if (Label::IsRiseCube(label) || Label::IsRiseJiucai(label) || Label::IsRiseSting(label)) {
      Spawn(beat, Label::GetRiseParkourType(label), Label::GetRiseFlagType(label), bz);
    } else if (!_rise.Mark(beat)) {
      LogWarning("There is a new type----->{}", label);
    }
  }
}

void ParkourMediator::Spawn(const BeatModel& beat, ParkourEnemyType type, RiseFlagType channel, float z) {
  const TrackPools::Record record = _pools.Obtain(type);
  record->riseFlagType = channel;
  if (record->boxCollider) record->boxCollider->SetEnabled(true);
  Place(record, beat, z);
  _rise.Arm(*record, z, _playerStartPosition.z);
  _enemyList.push_back(record);
}

void ParkourMediator::SpawnEnd(const BeatModel& beat, float z) {
  if (!_endEntity) return;
  const auto record = std::make_shared<ParkourBeatModel>();
  record->SpawnedObject = _endEntity;
  record->parkourEnemyType = ParkourEnemyType::EndEntity;
  record->Initialized = true;
  record->boxCollider = _endEntity->Get<BoxCollider>();
  if (record->boxCollider) record->boxCollider->SetEnabled(true);
  _endEntity->SetActive(true);
  Place(record, beat, z);
  _enemyList.push_back(record);
}

void ParkourMediator::Place(const TrackPools::Record& record, const BeatModel& beat, float z) {
  record->SpawnedObject->SetLocalPosition({track::LaneX(beat.TrackIndex), _playerStartPosition.y + 0.3f, z});
}

void ParkourMediator::ApplyFunctionModel(float z) {
  std::deque<BeatModel>& queue = resources->FunctionBeatModels;
  while (!queue.empty() && ZOf(queue.front()) <= z) {
    const BeatModel beat = std::move(queue.front());
    queue.pop_front();
    if (beat.ModelName == Label::FakeItemEnd) {
      _fakes.DisableFakeObject(beat.TrackIndex, beat.Volume);
      continue;
    }
    const TrackPools::Record record = _pools.ObtainFake(beat.ModelName);
    if (!record) continue;
    Object& item = *record->SpawnedObject;
    _fakes.Add(beat.TrackIndex, beat.Volume, &item);
    const Vec3 lead(track::LaneX(beat.TrackIndex), _playerStartPosition.y + 0.3f,
                    z + beat.Volume * kFakeUnitsPerVolume * beat.PerBeatTime());
    const Vec3 world = view->object.ToWorld(lead);
    const Ref<PositionConstraint> constraint = item.Get<PositionConstraint>();
    if (constraint && _playerFollower) {
      constraint->offset = world - _playerFollower->Position();
      constraint->source = _playerFollower;
      constraint->SetEnabled(true);
    }
    item.SetPosition(world);
  }
}

void ParkourMediator::ReviveToClearEnemy() {
  const float z = _playerCurrentPosition.z, beatLength = track::kSpeed * _perBeatTime;
  for (size_t index = _enemyList.size(); index-- > 0;) {
    const TrackPools::Record record = _enemyList[index];
    if (record->parkourEnemyType == ParkourEnemyType::Cube && !record->IsCut() &&
        record->SpawnedObject->Position().z < z + ResumeDestroyCubeBeat * beatLength) {
      inputHitRank->Dispatch(InputHitRank::Perfect);
    }
  }
  ClearEnemyInRevive(z + std::max(ResumeDestroyBeat, ResumeDestroyCubeBeat) * beatLength);
}

void ParkourMediator::ClearEnemyInRevive(float bound) {
  for (size_t index = _enemyList.size(); index-- > 0;) {
    if (index >= _enemyList.size()) continue;
    const TrackPools::Record record = _enemyList[index];
    if (record->parkourEnemyType != ParkourEnemyType::EndEntity && record->SpawnedObject->Position().z <= bound) {
      Retire(record);
    }
  }
}

float ParkourMediator::ZOf(const BeatModel& beat) const {
  return beat.BeatTime() * track::kSpeed + _playerStartPosition.z;
}

}  // namespace marvolune
