// Clock texts, dates and ticks, plane geometry and transform helpers.
#include "framework/utils/utils.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

#include "../test_engine.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono;
using testing_support::LogLines;

namespace {

// Returns the same instant on each call, so tests that fall back to the engine's date can compare
// with exact equality.
class FixedDate final : public engine::DateSource {
public:
    explicit FixedDate(engine::SystemTime t) : t_(t) {}
    engine::SystemTime UtcNow() override { return t_; }

private:
    engine::SystemTime t_;
};

// Builds a UTC instant from calendar parts: the day comes from the calendar date, then the time of
// day is added as durations. Leaving out the time gives midnight.
engine::SystemTime At(int y, unsigned mo, unsigned d, int h = 0, int mi = 0, int s = 0) {
    return engine::SystemTime(sys_days(year(y) / mo / d) + hours(h) + minutes(mi) + seconds(s));
}

}  // namespace

TEST(Utils, CalTime) {
    struct Case {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "00:00"},         {59.9, "00:59"},         {61, "01:01"},         {3599.99, "59:59"},
        {3600, "01:00:00"},   {35999, "09:59:59"},     {36000, "10:00:00"},   {360000, "100:00:00"},
        {-0.5, "00:00"},
    };
    // Fractions are cut, not rounded: 59.9 gives 00:59. The hours field appears from 3600 seconds
    // on and grows past two digits, so 360000 / 3600 reads as 100. A small negative time reads as
    // zero.
    for (auto& c : cases) EXPECT_EQ(Utils::CalTime(c.seconds), c.text) << c.seconds;
}

TEST(Utils, ToAngleCountsCounterClockwiseFromUpInZeroTo360) {
    struct Case {
        glm::vec2 v;
        float degrees;
    } cases[] = {
        {{0, 1}, 360}, {{-1, 0}, 90}, {{0, -1}, 180}, {{1, 0}, 270},
        {{-1, 1}, 45}, {{1, 1}, 315}, {{0, 0}, 360},  {{-0.0f, -1}, 180},
    };
    // Straight up comes out as 360, not 0, and so does the zero vector. The case with x = -0.0 is
    // there because a signed zero can flip the sign of an arc tangent; it must still give 180.
    for (auto& c : cases) EXPECT_NEAR(Utils::ToAngle(c.v), c.degrees, 1e-4) << c.v.x << "," << c.v.y;
    // A positive angle turns counter-clockwise, taking right to up. The tolerance absorbs the
    // rounding of the sine and cosine.
    glm::vec2 r = Utils::Rotate({1, 0}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
}

TEST(Utils, PerpendicularFootIncludingVerticalLines) {
    struct Case {
        glm::vec2 start, end, pos, foot, perpendicular;
    } cases[] = {
        {{1, 0}, {1, 5}, {4, 3}, {1, 3}, {-5, 0}},       // vertical
        {{0, 2}, {4, 2}, {3, -1}, {3, 2}, {0, 4}},       // horizontal
        {{0, 0}, {2, 2}, {2, 0}, {1, 1}, {-2, 2}},       // diagonal
        {{-1, -1}, {-1, -3}, {5, -2}, {-1, -2}, {2, 0}}, // vertical, pointing down
    };
    for (auto& c : cases) {
        glm::vec2 perpendicular, foot;
        // The perpendicular is the segment's direction (dx, dy) turned into (-dy, dx), whatever
        // the point is. For (1,0) to (1,5) the direction is (0,5), giving (-5,0); pointing down,
        // (0,-2) gives (2,0). Its length is the segment's, not 1.
        Utils::GetPointPerpendicular(c.start, c.end, c.pos, perpendicular, foot);
        EXPECT_NEAR(foot.x, c.foot.x, 1e-5);
        EXPECT_NEAR(foot.y, c.foot.y, 1e-5);
        EXPECT_EQ(perpendicular, c.perpendicular);
    }
    // The log must be listening before the call below. A segment of zero length has no direction,
    // so the call reports an error and the foot falls back to the start point.
    LogLines log;
    glm::vec2 perpendicular, foot;
    Utils::GetPointPerpendicular({2, 3}, {2, 3}, {7, 7}, perpendicular, foot);
    EXPECT_EQ(log.errors, (std::vector<std::string>{" q can not be equal 0 "}));
    EXPECT_EQ(foot, glm::vec2(2, 3));
}

TEST(Utils, SameDirectionComparesOnlyTheSideAlongX) {
    // The y parts point opposite ways here, yet the result is true because both x parts are
    // positive.
    EXPECT_TRUE(Utils::Is2VectorSameDiraction({1, 5}, {2, -3}));
    EXPECT_FALSE(Utils::Is2VectorSameDiraction({1, 0}, {-1, 0}));
    EXPECT_FALSE(Utils::Is2VectorSameDiraction({0, 1}, {0, 1}));       // no x at all
    EXPECT_FALSE(Utils::Is2VectorSameDiraction({0.000001f, 0}, {1, 0})); // too short: zero
}

TEST(Utils, DatesReadOneIsoFormAndFallBackToTheEngineDate) {
    engine::SystemTime now = At(2030, 6, 1, 12);
    // Utils is not handed this engine, yet the fallback cases expect its date, so it has to stay
    // alive for the whole test.
    engine::Engine e(nullptr, std::make_unique<FixedDate>(now));
    struct Case {
        const char* text;
        engine::SystemTime expect;
    } cases[] = {
        {"2026-12-29T08:30:00Z", At(2026, 12, 29, 8, 30)},
        {" 2026-12-29 08:30:15 ", At(2026, 12, 29, 8, 30, 15)},
        {"2026-12-29T08:30", At(2026, 12, 29, 8, 30)},
        {"2026-12-29", At(2026, 12, 29)},
        {"2026-12-29T10:30:00+02:00", At(2026, 12, 29, 8, 30)},
        {"2026-12-29T01:00:00-01:30", At(2026, 12, 29, 2, 30)},
        {"2024-02-29T00:00:00Z", At(2024, 2, 29)},
        {"0001-01-01T00:00:00", engine::SystemTime::min()},  // beyond the clock's reach
        {"9999-12-31T23:59:59", engine::SystemTime::max()},
        {"", now},
        {"garbage", now},
        {"2026-02-30", now},
        {"2026-12-29T24:00:00Z", now},
        {"29/12/2026", now},
        {"2026-12-29T08:30:00Zjunk", now},
    };
    // Offsets are taken off to reach UTC: 10:30 at +02:00 is 08:30, and 01:00 at -01:30 is 02:30.
    // Text that is only partly valid, such as a good date followed by junk, is rejected as a
    // whole.
    for (auto& c : cases) EXPECT_EQ(Utils::StringToDateTime(c.text), c.expect) << c.text;
    EXPECT_EQ(Utils::StringToDateTime("2026-12-29T08:30:00.25Z"), At(2026, 12, 29, 8, 30) + milliseconds(250));
    // Reading keeps fractions of a second but writing drops them without rounding up, so the round
    // trip below uses whole seconds.
    EXPECT_EQ(Utils::DateTimeToString(At(2026, 1, 2, 3, 4, 5) + milliseconds(900)), "2026-01-02T03:04:05Z");
    EXPECT_EQ(Utils::StringToDateTime(Utils::DateTimeToString(At(1999, 12, 31, 23, 59, 59))), At(1999, 12, 31, 23, 59, 59));
    EXPECT_EQ(Utils::GetDateTimeUtcNow(), now);
}

TEST(Utils, TicksCountFromYearOne) {
    // Tick 0 lies before the earliest time the clock can hold, so the result stops at the clock's
    // minimum.
    EXPECT_EQ(Utils::FromTicks(0), engine::SystemTime::min());
    EXPECT_EQ(Utils::ToTicks(At(1970, 1, 1)), 621355968000000000LL);
    // A second is 10,000,000 ticks, so one second past 1970 is 62135596800 + 1.
    EXPECT_EQ(Utils::ToTicks(At(1970, 1, 1, 0, 0, 1)) / 10000000, 62135596801LL);
    EXPECT_EQ(Utils::FromTicks(Utils::ToTicks(At(2026, 12, 29, 8, 30))), At(2026, 12, 29, 8, 30));
}

TEST(Utils, TextsOfVectorsAndSheetLinks) {
    EXPECT_EQ(Utils::Vector2ToString({1.5f, -2}), "1.5:-2");
    EXPECT_EQ(Utils::StringToVector2("1.5:-2"), glm::vec2(1.5f, -2));
    EXPECT_EQ(Utils::StringToVector2("1.5"), glm::vec2(0));
    // One unreadable part voids the whole vector: the valid 2 is not kept.
    EXPECT_EQ(Utils::StringToVector2("a:2"), glm::vec2(0));
    EXPECT_EQ(Utils::GetGoogleSheetLink("S", "7"),
              "https://docs.google.com/spreadsheets/d/S/export?format=csv&id=S&gid=7");
}

TEST(Utils, TransformHelpers) {
    testing_support::TestEngine t;
    engine::Object* root = t->CreateObject("root");
    engine::Object* a = t->CreateObject("a", root);
    engine::Object* a1 = t->CreateObject("a1", a);
    engine::Object* b = t->CreateObject("b", root);
    // Depth first and without the root itself: a1 follows its parent a and comes before b.
    EXPECT_EQ(Utils::GetAllChilds(*root), (std::vector<engine::Object*>{a, a1, b}));

    Utils::SetLayerAllChild(*root, "MapUI", false);
    for (engine::Object* o : {root, a, a1, b}) EXPECT_EQ(o->layer, "MapUI");

    EXPECT_EQ(Utils::CenterPointOfPoints({}), glm::vec2(0));
    a->transform.localPosition = {2, 4, 0};
    b->transform.localPosition = {-2, 2, 0};
    // The plain mean is (0, 3); the exact comparison also pins the small offset in x, which an
    // empty list does not get.
    EXPECT_EQ(Utils::CenterPointOfPoints({a, b}), glm::vec2(0.00005f, 3));

    root->transform.localScale = {2, -4, 1};
    a->transform.localScale = {7, 7, 7};
    // The local scale is the wanted scale divided by the parent's: 1/2, 1/-4 and 3/1. The earlier
    // 7s must have no influence.
    Utils::SetGlobalScale(*a, {1, 1, 3});
    EXPECT_EQ(a->transform.localScale, glm::vec3(0.5f, -0.25f, 3));

    a->transform.localEulerAngles = {0, 0, 30};
    Utils::ResetTransform(*a);
    EXPECT_EQ(a->transform.localPosition, glm::vec3(0));
    EXPECT_EQ(a->transform.localEulerAngles, glm::vec3(0));
    EXPECT_EQ(a->transform.localScale, glm::vec3(1));

    auto* from = a->AddComponent<engine::RectTransform>();
    auto* to = b->AddComponent<engine::RectTransform>();
    from->SetAnchors({0, 0.5f}, {1, 1});
    from->anchoredPosition = {12, -30};
    from->sizeDelta = {-40, 88};
    // Differs from the target's default of 0.5, so a copied pivot would show.
    from->pivot = {0, 0};
    Utils::CopyRectTransform(*to, *from);
    EXPECT_EQ(to->anchorMin, glm::vec2(0, 0.5f));
    EXPECT_EQ(to->anchorMax, glm::vec2(1, 1));
    EXPECT_EQ(to->anchoredPosition, glm::vec2(12, -30));
    EXPECT_EQ(to->sizeDelta, glm::vec2(-40, 88));
    EXPECT_EQ(to->pivot, glm::vec2(0.5f)) << "the pivot is not copied";
}
