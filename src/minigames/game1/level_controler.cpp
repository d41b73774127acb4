/*
 * Runs one puzzle level: a fish on a graph of nodes, moved by taps and fighting what it lands on.
 * Init gathers the nodes, places the fish and starts IStart, which opens input. A tap then passes
 * through Update, TapWorld, MoveTo and IMove, and on a defended node IFight, with ReadCurrentNote
 * refreshing the reachable nodes after each move. _canClick is the lock: MoveTo closes it, and the
 * routine that ends the turn reopens it only while outcome_ is None. Finish records the one result
 * and tells the controller.
 */
#include "minigames/game1/level_controler.h"

#include "app/audio/audio_controller.h"  // layering: the fights have sounds
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object_templates.h"
#include "data/fish_assets_config.h"
#include "data/game_config_manager.h"
#include "fish/fish_templates.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/world/camera_2d.h"
#include "fish/fish_body.h"
#include "framework/names/sound_name.h"
#include "match/floating_text.h"  // layering: the coin text of a won fight is the match's
#include "minigames/game1/mini_game1_controler.h"
#include "minigames/game1/point_base.h"
#include "minigames/game1/ui_mini_game1.h"
#include "save/user_data_service.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

const glm::vec4 kCanBeat{0.1131f, 0.9192f, 0.091f, 1};
const glm::vec4 kTooStrong{1, 0, 0, 1};

void Sound(const char* name) {
    if (auto audio = AudioController::instance()) audio->PlaySFX(name, 1, false, 0);
}

// Null both for an empty reference and for an object without a PointBase, so callers need one test
// for the two cases.
PointBase* NodeOf(const engine::Ref<engine::Object>& o) { return o ? o->GetComponent<PointBase>() : nullptr; }

// Dereferences without a test, so callers must have checked the reference, usually through NodeOf.
glm::vec2 At(const engine::Ref<engine::Object>& o) {
    glm::vec3 p = o->transform.localPosition;
    return {p.x, p.y};
}

// A square with its edges included: a half of 2 around (5, 5) accepts x and y from 3 to 7.
bool Inside(glm::vec2 tap, glm::vec2 centre, float half) {
    return tap.x >= centre.x - half && tap.x <= centre.x + half && tap.y >= centre.y - half && tap.y <= centre.y + half;
}

void SetAlpha(engine::Label* label, float a) {
    if (label) label->color.a = a;
}

// A borrowed pointer, null while the service or its data is missing; IFight then skips the change
// of fish or blade.
const UserData* Doc() {
    auto users = UserDataService::instance();
    return users && users->userData ? users->userData.get() : nullptr;
}

}  // namespace

// Zero means no fixed score: Init then takes the controller's PlayerScore. Level 4 starts from 20,
// while level 1 starts from whatever the controller holds.
int LevelControler::StartScore(int level) {
    switch (level) {
    case 2: return 10;
    case 3: return 100;
    case 4: return 20;
    case 5: return 25;
    case 6: return 50;
    case 99: return 10;
    default: return 0;
    }
}

void LevelControler::BuildRescue() {
    auto config = GameConfigManager::instance();
    const FishAsset* asset = config ? config->FishAssetsConfig->FindFishAssetById(rescue) : nullptr;
    engine::Engine& e = GetEngine();
    engine::Object* holder = engine::ObjectTemplates::Of(e.ContentDir()).Instantiate(e, "mg1RescueBubble", &GetObject());
    if (!holder) return;
    holder->name = "Rescued";
    holder->transform.localPosition = {rescueAt.x, rescueAt.y, 0};
    engine::Object* model = asset ? FishTemplates::BuildBody(asset->Body, holder) : nullptr;
    if (!model) {
        engine::Log::Error("Minigame1: the rescued fish {} has no model", rescue);
        return;
    }
    std::vector<engine::Collider2D*> colliders;
    model->GetComponentsInChildren(colliders, true);
    // Switched off so that the displayed model takes no part in collisions.
    for (auto* c : colliders) c->SetEnabled(false);
    model->transform.localScale = {3.0f, 3.0f, 1};
    if (auto* body = model->GetComponent<FishBody>()) {
        body->Init();
        body->HideEffect(true);
    }
    // Set only once the model is built. After a failure it stays empty, and the fight code, which
    // tests it, goes on without a rescue.
    reScueFish = holder;
}

engine::Object* LevelControler::Node(const std::string& name) const {
    for (auto& n : ListNoteCanMove)
        if (n && n->name == name) return n.Get();
    return nullptr;
}

void LevelControler::Init() {
    Mini1Control = MiniGame1Controler::instance();
    engine::Object& self = GetObject();
    // Starts true and is only ever cleared below: a node that fails to build or a missing start
    // node marks the level as not whole, yet Init carries on as far as it can.
    whole_ = true;
    outcome_ = Outcome::None;
    ListNoteCanMove.clear();
    std::vector<PointBase*> nodes;
    self.GetComponentsInChildren(nodes, true);
    engine::Object* labels = Mini1Control ? Mini1Control->LabelLayer() : nullptr;
    for (PointBase* n : nodes) {
        ListNoteCanMove.emplace_back(&n->GetObject());
        if (!n->Build(self, labels)) whole_ = false;
    }
    listcamPos.clear();
    {
        // Pairs may be parted by commas or semicolons, with a space inside each: "1 2,3 4;5 6"
        // gives three positions. A part without two numbers is dropped.
        std::string text = cameras;
        for (char& c : text)
            if (c == ',') c = ';';
        std::istringstream in(text);
        for (std::string part; std::getline(in, part, ';');) {
            std::istringstream xy(part);
            float x = 0, y = 0;
            if (xy >> x >> y) listcamPos.push_back({x, y, 0});
        }
    }
    if (!rescue.empty() && !reScueFish) BuildRescue();
    engine::Object* start = firstNote.empty() ? nullptr : self.FindDeep(firstNote);
    if (!start) {
        engine::Log::Error("Minigame1: level {} starts on {}, which it does not hold", Level, firstNote);
        whole_ = false;
    }
    if (!_playerTran || !_fishRender) return;
    _playerTran->SetActive(false);
    if (start) {
        glm::vec3 p = start->WorldPosition();
        _playerTran->transform.localPosition = {p.x, p.y, 0};
    }
    // The full size is noted before the visual is shrunk to nothing; IStart grows back to it and
    // IFight restores it.
    curScale = {_fishRender->transform.localScale.x, _fishRender->transform.localScale.y};
    _fishRender->transform.localScale = {0, 0, 1};
    if (Mini1Control) {
        _moveDuration = Mini1Control->moveDuration;
        _rotateDuration = Mini1Control->rotateDuration;
    }
    _canClick = false;
    int s = StartScore(Level);
    playerScore = s > 0 ? s : (Mini1Control ? Mini1Control->PlayerScore : 0);
    // The order matters: the player must already be placed for ReadCurrentNote to find its node,
    // and Recolour needs both the score and the next nodes collected here.
    ReadCurrentNote();
    Recolour();
    if (Mini1Control && Mini1Control->pointText) Mini1Control->pointText->SetText(std::to_string(playerScore));
    Start(&LevelControler::IStart);
}

engine::Routine LevelControler::IStart() {
    co_await engine::Wait::Seconds(0.5);
    if (!_playerTran || !_fishRender) co_return;
    _playerTran->SetActive(true);
    engine::Ref<engine::Object> visual = _fishRender;
    glm::vec2 to = curScale;
    GetEngine().Tweens().Progress(visual.Get(), 0.5, [visual, to](float p) {
        if (visual) visual->transform.localScale = {to.x * p, to.y * p, 1};
    });
    // Counted from the start of the half-second growth, so input opens about 1.5 seconds after
    // Init.
    co_await engine::Wait::Seconds(1.0);
    if (outcome_ == Outcome::None) _canClick = true;
}

void LevelControler::ReadCurrentNote() {
    NextNote.clear();
    NoteAfterConner.clear();
    isChangeFish = isBoss = isUpgradeWeapon = false;
    curNote.Reset();
    curNoteScript.Reset();
    if (!_playerTran) return;
    glm::vec3 here = _playerTran->transform.localPosition;
    for (auto& n : ListNoteCanMove) {
        if (!n) continue;
        glm::vec3 p = n->WorldPosition();
        // The comparison is exact: a player even slightly off a node finds none, and the move
        // would end without a current node.
        if (p.x == here.x && p.y == here.y) {
            curNote = n;
            break;
        }
    }
    PointBase* node = NodeOf(curNote);
    if (!node) {
        engine::Log::Error("Null here");
        return;
    }
    curNoteScript = node;
    for (auto& next : node->ListNextPosition) {
        PointBase* n = NodeOf(next);
        if (!n) return;
        NextNote.push_back(next);
        // Nodes behind a corner are offered at once, so that one tap on such a node becomes a
        // single move of two legs.
        if (n->isConner)
            for (auto& after : n->ListNextPosition) NoteAfterConner.push_back(after);
    }
    if (node->ListNextPosition.empty()) {
        _playerTran->transform.localScale = {1, 1, 1};
        // A dead end: the fight here decides the level.
        engine::Log::Info("Can't move anymore");
    }
    if (node->moveCamera && Mini1Control) Mini1Control->CameraFollow(node->camPos);
    // The traits are copied because IFight reads them from the level, not from the node.
    isBoss = node->isBoss;
    isUpgradeWeapon = node->isUpgradeWeapon;
    isX2Score = node->isX2Score;
    isChangeFish = node->isChangeFish;
    bladeUpgradeID = node->bladeUpgradeID;
    fishChangeID = node->fishChangeID;
}

void LevelControler::Recolour() {
    auto paint = [this](const engine::Ref<engine::Object>& o) {
        PointBase* n = NodeOf(o);
        if (!n || n->isConner || !n->scoreText) return;
        // An equal score counts as beatable, in line with IFight, where only a lower score loses
        // on points: 50 against 50 gets the first colour.
        n->scoreText->style.color = playerScore >= n->defendScore ? kCanBeat : kTooStrong;
    };
    for (auto& next : NextNote) {
        paint(next);
        // A corner is never painted itself, so the nodes behind it are painted in its place.
        if (PointBase* n = NodeOf(next); n && n->isConner)
            for (auto& after : n->ListNextPosition) paint(after);
    }
}

void LevelControler::Update() {
    // A press is a touch that began this frame, or one that began and ended between
    // two frames (a quick mouse click), which never shows as begun.
    const engine::Input& input = GetEngine().Input();
    const engine::Touch* began = nullptr;
    std::vector<int> fingers;
    for (const engine::Touch& t : input.Touches()) {
        // A touch that ended counts as a press only if its finger was not held last frame;
        // otherwise the release of every ordinary tap would act as a second one.
        bool seen = std::find(heldFingers_.begin(), heldFingers_.end(), t.finger) != heldFingers_.end();
        if (!began && (t.phase == engine::TouchPhase::Began || (t.phase == engine::TouchPhase::Ended && !seen)))
            began = &t;
        if (t.phase != engine::TouchPhase::Ended) fingers.push_back(t.finger);
    }
    // Stored before the early returns, so fingers are followed while input is shut too. A finger
    // held through a whole move is then not taken for a new press when it lifts.
    heldFingers_ = std::move(fingers);
    if (!began || !_canClick || outcome_ != Outcome::None) return;
    // The first-time guide takes the first tap itself.
    if (Mini1Control && Mini1Control->UITutorial && Mini1Control->UITutorial->Showing()) return;
    engine::Camera2D* camera = Mini1Control && Mini1Control->GPCamera ? Mini1Control->GPCamera.Get() : engine::Camera2D::Main();
    if (!camera) return;
    TapWorld(camera->ScreenToWorld(began->position));
}

bool LevelControler::TapWorld(glm::vec2 world) {
    if (!_canClick || outcome_ != Outcome::None || !_playerTran) return false;
    worldPosition = world;
    nextIsConner = false;
    glm::vec2 here{_playerTran->transform.localPosition.x, _playerTran->transform.localPosition.y};
    // Starts at the player's own place, so a tap that hits nothing leaves no distance to cover and
    // is rejected further down.
    glm::vec2 target = here;
    for (auto& next : NextNote) {
        PointBase* n = NodeOf(next);
        if (!n || !Inside(world, At(next), offset)) continue;
        target = At(next);
        enemyPoint = n->defendScore;
        if (n->isConner) isClickConer = true;
        break;
    }
    // Searched second, so where two squares overlap a node behind a corner replaces the direct
    // choice, together with its score.
    for (auto& after : NoteAfterConner) {
        PointBase* n = NodeOf(after);
        if (!n || !Inside(world, At(after), offset)) continue;
        target = At(after);
        enemyPoint = n->defendScore;
        nextIsConner = true;
        break;
    }
    // A tap on a corner is refused, even if it also hit a node behind it: corners are passed
    // through, never chosen as a destination.
    if (isClickConer) {
        isClickConer = false;
        return false;
    }
    glm::vec2 d = target - here;
    // The length is squared, so the cut-off is a distance of 0.00001.
    if (d.x * d.x + d.y * d.y < 1e-10f) return false;
    noteCiked = target;
    MoveTo(target);
    return true;
}

float LevelControler::LegAngle(glm::vec2 from, glm::vec2 to) {
    glm::vec2 d = to - from;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Without length there is no direction, and the division below would be by zero.
    if (len <= 0) return 270;
    d /= len;
    // Degrees counter-clockwise from +x, in (-90, 270].
    float a = std::atan2(d.y, d.x) * 57.29578f;
    // atan2 gives -180 to 180 degrees: straight down, -90, becomes 270 and -135 becomes 225, while
    // -45 stays as it is.
    if (a <= -90) a += 360;
    return a;
}

void LevelControler::MoveTo(glm::vec2 target) {
    // Closed before the routine starts, so a second tap cannot begin another move during this one.
    _canClick = false;
    countFlip = 0;
    if (Mini1Control && Mini1Control->PlayerBody) Mini1Control->PlayerBody->SetState(FishState::Rush);
    // The first ITurn uses this up, so the fish is mirrored once per move and not again at a
    // corner.
    firstAngle_ = true;
    Start(&LevelControler::IMove, target, nextIsConner);
}

engine::Routine LevelControler::ITurn(float angle) {
    if (!_fishRender || !_playerTran) co_return;
    if (firstAngle_) {
        firstAngle_ = false;
        // Mirrored to face the way it swims; the turn is then taken from that side.
        bool left = noteCiked.x < _playerTran->transform.localPosition.x;
        glm::vec3 s = _playerTran->transform.localScale;
        _playerTran->transform.localScale = {left ? -std::abs(s.x) : std::abs(s.x), s.y, s.z};
    }
    bool mirrored = _playerTran->transform.localScale.x < 0;
    // Under a mirrored parent the angle is taken from the other side: swimming left, 180, shows as
    // 0, and 135 shows as 45. The loops then bring the result into (-180, 180], so 270 unmirrored
    // becomes -90.
    float shown = mirrored ? 180 - angle : angle;
    while (shown > 180) shown -= 360;
    while (shown <= -180) shown += 360;
    engine::Ref<engine::Object> visual = _fishRender;
    float from = visual->transform.localEulerAngles.z;
    GetEngine().Tweens().Float(visual.Get(), from, shown, _rotateDuration, [visual](float z) {
        if (visual) visual->transform.localEulerAngles = {0, 0, z};
    });
    // The tween runs on its own; waiting for the same length keeps the caller from starting the
    // next leg too early.
    co_await engine::Wait::Seconds(_rotateDuration);
}

engine::Routine LevelControler::ISwim(glm::vec2 to) {
    if (!_playerTran) co_return;
    engine::Ref<engine::Object> mover = _playerTran;
    glm::vec3 from = mover->transform.localPosition;
    GetEngine()
        .Tweens()
        .Progress(mover.Get(), _moveDuration,
                  [mover, from, to](float p) {
                      if (mover) mover->transform.localPosition = {from.x + (to.x - from.x) * p, from.y + (to.y - from.y) * p, 0};
                  })
        .SetEase(engine::Ease::InOutQuad);
    co_await engine::Wait::Seconds(_moveDuration);
    // Settles the fish on the target itself, whatever the last tween step left, because
    // ReadCurrentNote compares coordinates exactly.
    if (mover) mover->transform.localPosition = {to.x, to.y, 0};
}

engine::Routine LevelControler::IMove(glm::vec2 target, bool viaCorner) {
    glm::vec2 here{_playerTran->transform.localPosition.x, _playerTran->transform.localPosition.y};
    if (viaCorner) {
        // The corner in front whose own next nodes hold the target (the last one listed).
        _conner.Reset();
        for (auto& next : NextNote) {
            PointBase* n = NodeOf(next);
            if (!n) continue;
            for (auto& after : n->ListNextPosition)
                if (after && At(after) == target) _conner = next;
        }
        // If no corner leads to the target, the first leg goes straight there.
        glm::vec2 corner = _conner ? At(_conner) : target;
        co_await ITurn(LegAngle(here, corner));
        co_await ISwim(corner);
        co_await ITurn(LegAngle(corner, target));
        co_await ISwim(target);
    } else {
        co_await ITurn(LegAngle(here, target));
        co_await ISwim(target);
    }
    co_await ITurn(0);
    if (viaCorner) countFlip = 0;
    // The fish now stands on a new node, so the node's data has to be read before choosing between
    // a fight and the next tap.
    ReadCurrentNote();
    PointBase* node = curNoteScript.Get();
    if (node && node->defender) {
        // Input stays shut on this path; IFight reopens it when it is done.
        Start(&LevelControler::IFight);
    } else {
        Recolour();
        if (outcome_ == Outcome::None) _canClick = true;
    }
    if (Mini1Control && Mini1Control->PlayerBody) Mini1Control->PlayerBody->SetState(FishState::Idle);
}

void LevelControler::Finish(Outcome outcome) {
    _canClick = false;
    // The first outcome stands; nothing after it can win or lose again.
    if (outcome_ != Outcome::None) return;
    // Recorded before Win or Lose is called, so a call back into Finish from there returns early.
    outcome_ = outcome;
    if (!Mini1Control) return;
    if (outcome == Outcome::Won)
        Mini1Control->Win();
    else
        Mini1Control->Lose();
}

// Has two branches. An ordinary fight compares playerScore with the enemyPoint noted by TapWorld;
// an x2 node skips the comparison and doubles the score. Both first shrink the fish and hide the
// two score labels, and both share the ending that cracks the nodes before this one.
engine::Routine LevelControler::IFight() {
    // Tested again after each wait, as the node may be gone by the time the routine resumes.
    engine::Ref<PointBase> node = curNoteScript;
    if (!node || !_fishRender) co_return;
    MiniGame1Controler* control = Mini1Control.Get();
    engine::Label* playerLabel = control ? control->pointText.Get() : nullptr;
    engine::Ref<engine::Object> visual = _fishRender;
    // The size to return to is taken from curScale, since the tween below brings the visual's own
    // scale down to zero.
    glm::vec2 keep = curScale;
    GetEngine().Tweens().Progress(visual.Get(), 0.2, [visual, keep](float p) {
        if (visual) visual->transform.localScale = {keep.x * (1 - p), keep.y * (1 - p), 1};
    });
    if (isBoss && reScueFish) reScueFish->transform.localScale = {0, 0, 1};
    node->DoScaleDefender(0);
    SetAlpha(node->scoreText.Get(), 0);
    SetAlpha(playerLabel, 0);
    auto show = [](const engine::Ref<engine::Object>& o, bool on) {
        if (o) o->SetActive(on);
    };
    bool power = isX2Score;
    if (!power) {
        if (control) show(control->fightEffect, true);
        Sound(SoundName::fighting);
        co_await engine::Wait::Seconds(2.0);
        if (!node) co_return;
        Sound(SoundName::endFighting);
        if (playerScore < enemyPoint) {
            node->DoScaleDefender(1);
            SetAlpha(node->scoreText.Get(), 1);
            // The defender takes the player's points: 20 against 50 raises its score to 70. The
            // fish is not restored on this side and stays shrunk.
            node->defendScore += playerScore;
            node->UpdateScore();
            Finish(Outcome::Lost);
        } else {
            // A node with nothing after it loses the level even when the fight is won on points.
            // This test comes before the boss one, so a boss node needs a next node for the level
            // to be won.
            if (node->ListNextPosition.empty()) {
                Finish(Outcome::Lost);
            } else if (isBoss) {
                glm::vec3 p = _playerTran->transform.localPosition;
                _playerTran->transform.localPosition = {p.x - 3, p.y, 0};
                if (reScueFish) {
                    engine::Ref<engine::Object> saved = reScueFish;
                    glm::vec3 from = saved->transform.localPosition;
                    float grown = (Level == 3 || Level == 5 || Level == 6) ? 2.0f : 1.1f;
                    saved->transform.localPosition = {from.x + 4, from.y + 1.3f, from.z};
                    // Grows from 0 because the rescued fish was scaled to nothing when the boss
                    // fight began.
                    GetEngine().Tweens().Float(saved.Get(), 0, grown, 0.4, [saved](float s) {
                        if (saved) saved->transform.localScale = {s, s, 1};
                    });
                }
                if (control && control->bladeGo) control->bladeGo->SetActive(false);
                Finish(Outcome::Won);
            }
            // Runs after every fight won on points, dead ends and bosses included: 50 against 30
            // leaves the player with 80.
            playerScore += enemyPoint;
            if (playerLabel) playerLabel->SetText(std::to_string(playerScore));
            node->KillDefender();
            if (node->CoinAmount > 0) {
                if (auto users = UserDataService::instance()) users->PlusCoinBalance(node->CoinAmount);
                if (control && control->CoinPoinShow) {
                    glm::vec3 at = _playerTran->transform.localPosition;
                    control->CoinPoinShow->Init(node->CoinAmount, {at.x, at.y + 4, 0});
                }
                Sound(SoundName::collectCoin);
                if (control && control->UIMinigame1) control->UIMinigame1->RefreshCoins();
            }
            visual->transform.localScale = {keep.x, keep.y, 1};
            SetAlpha(playerLabel, 1);
        }
        if (control) show(control->fightEffect, false);
        // The score may have changed, so next nodes that were too strong can now be beatable.
        Recolour();
        co_await engine::Wait::Seconds(1.0);
    } else {
        if (control) show(control->revolutionEffect, true);
        const UserData* doc = Doc();
        if (control && doc) {
            // Each change keeps the other half of the saved selection: a new blade goes on the
            // selected fish, and a new fish carries the selected blade. If a node has both flags,
            // only the blade changes.
            if (isUpgradeWeapon)
                control->ChangeFish(doc->FishIdSelected, bladeUpgradeID);
            else if (isChangeFish)
                control->ChangeFish(fishChangeID, doc->BladeIdSelected);
        }
        co_await engine::Wait::Seconds(1.0);
        if (!node) co_return;
        // 20 becomes 40; no enemy score is added on this branch.
        playerScore *= 2;
        if (playerLabel) playerLabel->SetText(std::to_string(playerScore));
        if (!node->ListNextPosition.empty())
            node->KillDefender();
        else
            Finish(Outcome::Lost);
        visual->transform.localScale = {keep.x, keep.y, 1};
        if (Level == 5 && control && control->fishGo) {
            glm::vec3 e = control->fishGo->transform.localEulerAngles;
            control->fishGo->transform.localEulerAngles = {e.x, e.y, 0};
        }
        SetAlpha(playerLabel, 1);
        isX2Score = isUpgradeWeapon = isChangeFish = false;
        if (control) {
            show(control->revolutionEffect, false);
            show(control->fightEffect, false);
        }
        Recolour();
        co_await engine::Wait::Seconds(1.0);
    }
    if (!node) co_return;
    // Both branches arrive here, also after a loss, so the nodes leading to this one crack
    // whatever the result.
    for (auto& before : node->ListPrePosition) {
        PointBase* p = NodeOf(before);
        if (!p) break;
        p->RunCrack();
    }
    if (outcome_ == Outcome::None) _canClick = true;
}
