#pragma once
// Assigns a new player to one option of one running A/B test by weighted chance,
// keeps the assignment in the preference store, and answers which option and
// which option data apply to a named test. It takes part only when a scene holds
// one; the first one registers and survives scene loads.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "services/analytics/ab_test_model.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ABTestManagerBase : public engine::Component {
public:
    static constexpr const char* kNewUserKey = "CHECK_NEW_USER_FOR_AB_TEST";
    static constexpr const char* kCurrentKey = "ABTEST_CURRENT";

    static ABTestManagerBase* instance();
    // Told the outcome of a new player's draw (none: the player joins no test).
    static inline std::function<void(const ABTestModel*)> OnABTestChosen;

    bool showDebugLog = false;
    bool init = false;
    std::vector<ABTestModel> lAllABTest;
    std::optional<ABTestModel> curABTestModel;
    bool isEnabled = true;

    void Initialize(const std::optional<std::vector<ABTestModel>>& allABTests, bool firebaseOk);
    int GetABTestOption(const std::string& name);
    std::string GetABTestData(const std::string& name);
    ABTestModel* GetModelAB(const std::string& name);
    int GetIndexRandom(const std::vector<int>& weights);
    void ChooseABTestOption(ABTestModel& model);

    void OnCreated() override;
    void OnDestroyed() override;
    bool WantsUpdate() const override { return false; }

private:
    // The registered manager: the first one created, until it is destroyed.
    static engine::Ref<ABTestManagerBase> _instance;

    void Trace(const std::string& line) const;
    static void Store(const ABTestModel& model);
};
