/*
 * Draws a new player into a test and an option, stores the result and answers later queries from
 * it. Initialize must run first: it takes the list of tests, then either draws (first run) or
 * restores the stored test and checks it against the list. The queries prefer the player's own
 * test in curABTestModel and fall back to a listed test in the FOCUS state.
 */
#include "services/analytics/ab_test_manager_base.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/serial/record_json.h"
#include "save/player_prefs_helper.h"

engine::Ref<ABTestManagerBase> ABTestManagerBase::_instance;

ABTestManagerBase* ABTestManagerBase::instance() { return _instance.Get(); }

void ABTestManagerBase::OnCreated() {
    if (_instance) {
        engine::Log::Error("[ABTest] Must have only 1 instance!");
        return;
    }
    _instance = this;
    // The root is kept, not just this object, because a parent that went with its scene would take
    // the manager along.
    engine::Object* root = &GetObject();
    while (root->Parent()) root = root->Parent();
    GetEngine().DontDestroyOnLoad(root);
}

void ABTestManagerBase::OnDestroyed() {
    // A rejected second manager also ends up here and must not unregister the first.
    if (_instance.Get() == this) _instance.Reset();
}

void ABTestManagerBase::Trace(const std::string& line) const {
    if (showDebugLog) engine::Log::Info("[ABTest] {}", line);
}

void ABTestManagerBase::Store(const ABTestModel& model) {
    PlayerPrefsHelper::SetString(kCurrentKey, engine::serial::ToJson(model));
    PlayerPrefsHelper::Save();
}

void ABTestManagerBase::Initialize(const std::optional<std::vector<ABTestModel>>& allABTests, bool firebaseOk) {
    // Replacing the list invalidates every pointer that GetModelAB returned before.
    lAllABTest = allABTests.value_or(std::vector<ABTestModel>{});
    for (auto& test : lAllABTest)
        Trace(test.abName + ": " + test.state + ", opt: " + std::to_string(test.focusOpIdx));

    int marker = PlayerPrefsHelper::GetInt(kNewUserKey, -1);
    if (marker == -1) {
        // Written whether or not firebaseOk holds, so a player is drawn in the first run or not at
        // all.
        PlayerPrefsHelper::SetInt(kNewUserKey, 1);
        PlayerPrefsHelper::Save();
    }
    if (marker == -1 && firebaseOk) {
        std::vector<ABTestModel*> running;
        for (auto& test : lAllABTest)
            if (test.GetState() == ABTestState::RUN) running.push_back(&test);
        if (!running.empty()) {
            int sum = 0;
            for (auto* t : running) sum += t->percentUser;
            int rest = 100 - sum;
            // Index 0 stands for joining no test. Shares of 30 and 20 give the weights {50, 30,
            // 20}; shares of 70 and 50 give {0, 70, 50}, where the tests split all players 70 to
            // 50.
            std::vector<int> weights{rest < 1 ? 0 : rest};
            for (auto* t : running) weights.push_back(t->percentUser);
            int k = GetIndexRandom(weights);
            if (k == 0) {
                if (OnABTestChosen) OnABTestChosen(nullptr);
            } else {
                // Index 0 is taken by "no test", hence k - 1. The reference points into
                // lAllABTest, so the chosen option is written to the list too, and the copy into
                // curABTestModel must come after the draw.
                ABTestModel& chosen = *running[k - 1];
                ChooseABTestOption(chosen);
                curABTestModel = chosen;
            }
        }
    } else {
        std::string text = PlayerPrefsHelper::GetString(kCurrentKey);
        if (!text.empty()) {
            ABTestModel stored;
            if (!engine::serial::ReadOver(text, stored)) {
                engine::Log::Error("[ABTest] parse Json ABTEST_CURRENT error");
            } else {
                for (auto& known : lAllABTest) {
                    if (known.abName != stored.abName) continue;
                    if (known.GetState() == ABTestState::RUN) {
                        // While the test runs, the stored copy wins, because it holds the option
                        // this player drew.
                        curABTestModel = stored;
                    } else if (known.GetState() == ABTestState::FOCUS) {
                        // A focused test overrides the player's draw with the option set in the
                        // list, and the store is brought into line. In any other state the player
                        // has no current test, though the stored text stays.
                        curABTestModel = known;
                        Store(known);
                    }
                }
            }
        }
    }
    init = true;
}

void ABTestManagerBase::ChooseABTestOption(ABTestModel& model) {
    model.focusOpIdx = GetIndexRandom(model.percentOpt);
    if (model.focusOpIdx < static_cast<int>(model.listOptName.size())) {
        if (OnABTestChosen) OnABTestChosen(&model);
    } else {
        engine::Log::Error("[ABTest] EventName error");
    }
    Store(model);
}

// Picks an index with a chance proportional to its weight: the last one whose preceding weights
// sum to no more than the draw. With {70, 30}, a draw of 69 gives 0 and a draw of 70 gives 1. An
// entry of weight 0 is passed over, but if all weights are 0 the last index wins; an empty list
// gives 0.
int ABTestManagerBase::GetIndexRandom(const std::vector<int>& weights) {
    int total = 0;
    for (int w : weights) total += w;
    int r = total > 0 ? GetEngine().Random("services").Range(0, total) : 0;
    int result = 0;
    float s = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (s <= static_cast<float>(r)) result = static_cast<int>(i);
        s += static_cast<float>(weights[i]);
    }
    return result;
}

ABTestModel* ABTestManagerBase::GetModelAB(const std::string& name) {
    for (auto& test : lAllABTest)
        if (test.abName == name) return &test;
    return nullptr;
}

// Returns -1 when no option applies: before Initialize, when disabled, for an unlisted name, or
// for a test that is neither the player's own nor in FOCUS.
int ABTestManagerBase::GetABTestOption(const std::string& name) {
    if (!init || !isEnabled) return -1;
    ABTestModel* known = GetModelAB(name);
    if (!known) return -1;
    if (curABTestModel && curABTestModel->abName == name) return curABTestModel->focusOpIdx;
    if (known->GetState() == ABTestState::FOCUS) return known->focusOpIdx;
    return -1;
}

std::string ABTestManagerBase::GetABTestData(const std::string& name) {
    if (!init) return {};
    ABTestModel* known = GetModelAB(name);
    if (!known) return {};
    const ABTestModel* source = nullptr;
    if (curABTestModel && curABTestModel->abName == name)
        source = &*curABTestModel;
    else if (known->GetState() == ABTestState::FOCUS)
        source = known;
    if (!source) return {};
    int index = source->focusOpIdx;
    // focusOpIdx is -1 until an option is chosen, and listOptData may be shorter than the list of
    // names.
    if (index < 0 || index >= static_cast<int>(source->listOptData.size())) return {};
    return source->listOptData[index];
}
