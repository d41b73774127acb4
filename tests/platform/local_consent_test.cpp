// Consent always finishes: not required, required and answered, required and left.
#include "platform/consent.h"

#include "service_rig.h"

#include <gtest/gtest.h>

using namespace testing_platform;
using platform::ConsentStatus;

// Runs the same three steps for each case: update the consent info, load the form if one is
// needed, then compare the final state. Both steps must reply after the call has returned, and the
// form step must reply even when no form appears.
TEST(LocalConsent, EveryFlowFinishes) {
    enum class Player { Agree, Refuse, Away };
    struct Case {
        std::string consent;
        bool network;
        Player player;
        // The two steps fail separately: offline, the update reports NotReachable while the form
        // step still ends with an empty error. A form nobody answers gives TimeOut in the second
        // text.
        std::string updateError, formError;
        ConsentStatus status;
        bool canRequest;
    };
    std::vector<Case> cases = {
        {"notRequired", true, Player::Away, "", "", ConsentStatus::NotRequired, true},
        {"required", true, Player::Agree, "", "", ConsentStatus::Obtained, true},
        {"required", true, Player::Refuse, "", "", ConsentStatus::Obtained, true},
        {"required", true, Player::Away, "", "TimeOut", ConsentStatus::Required, false},
        {"required", false, Player::Away, "NotReachable", "", ConsentStatus::Unknown, false},
    };
    for (auto& c : cases) {
        std::string name = c.consent + (c.network ? "" : " offline");
        ServiceRig rig;
        platform::Settings settings;
        settings.consent = c.consent;
        settings.network = c.network;
        // Must stay below the limit of 5 passed to RunUntil, or the unanswered form would not
        // close in time.
        settings.sheetTimeoutSeconds = 2;
        auto& consent = rig.Start(settings).Consent();
        Replies<std::string> update(rig), form(rig);
        consent.RequestInfoUpdate(false, update.Callback<const std::string&>());
        EXPECT_EQ(update.Count(), 0u);
        rig.Frame();
        ASSERT_EQ(update.Count(), 1u) << name;
        EXPECT_EQ(update.Last(), c.updateError) << name;

        consent.LoadAndShowFormIfRequired(form.Callback<const std::string&>());
        EXPECT_EQ(form.Count(), 0u);
        // FormShowing() is tested first because the notRequired and offline cases have no form to
        // answer.
        if (consent.FormShowing() && c.player != Player::Away) {
            rig.Frames(10);
            consent.AnswerForm(c.player == Player::Agree);
        }
        ASSERT_TRUE(rig.RunUntil([&] { return form.Count() > 0; }, 5)) << name;
        EXPECT_EQ(form.Last(), c.formError) << name;
        EXPECT_FALSE(consent.FormShowing()) << name;
        EXPECT_EQ(consent.Status(), c.status) << name;
        EXPECT_EQ(consent.CanRequestAds(), c.canRequest) << name;
        // Obtained means answered, not agreed: after Refuse the status is Obtained and ads may be
        // requested, yet Agreed() is false.
        EXPECT_EQ(consent.Agreed(), c.player == Player::Agree && c.status == ConsentStatus::Obtained) << name;
    }
}
