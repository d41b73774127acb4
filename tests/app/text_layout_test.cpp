// Every label of every view and template, in each of the four languages, laid out
// at the window size a player meets first (1280x720) and at the reference size:
// its text must stay inside its own box (after its wrap and shrink rules), inside
// the badge or button picture it sits on, clear of the pictures and texts beside
// it, and every character must be drawn by some font of its family.
//
// What each label is given: the key or text its file names, and for the labels the
// code fills in, the strings the code puts there (the table `kFilled` below: every
// key of a family such as each blade's description, and sample numbers and prices
// where the code writes figures). Labels the code fills that are not in the table
// are checked with their file's text only.
#include "app/registration.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/localization/localization.h"
#include "engine/render/sprites.h"
#include "engine/text/font_table.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/rich_text.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_source.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/xml/ui_library.h"
#include "framework/components/state_switcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kContent = BLADEFIN_CONTENT_DIR;

class AtlasSprites final : public engine::SpriteSource {
public:
    std::optional<engine::SpriteRef> Find(const std::string& name) override {
        const engine::SpriteRef* s = engine::Sprites::Get().Find(name);
        return s ? std::optional<engine::SpriteRef>(*s) : std::nullopt;
    }
};

// What the code puts into a label: keys (a name ending in '_' or '*' stands for
// every key starting with it) or plain texts (figures, prices), given as
// "text:..." so they are not read as keys.
struct Filled {
    const char* where;    // view file or template name
    const char* element;  // the label's element id
    std::vector<const char*> strings;
    std::vector<std::string> args = {"99", "99", "99"};  // what the code puts into "{0}"
};

// The game tips the house adverts show.
const std::vector<const char*> kTips = {"ID_AD_TIP_0", "ID_AD_TIP_1", "ID_AD_TIP_2", "ID_AD_TIP_3",
                                        "ID_AD_TIP_4", "ID_AD_TIP_5", "ID_AD_TIP_6", "ID_AD_TIP_7"};

const std::vector<Filled> kFilled = {
    // The shop and its cells.
    {"ShopScreen", "descriptionItemFish", {"ID_FISH_DESC_*"}},
    {"ShopScreen", "descriptionItemBlade", {"ID_BLADE_DESC_1_*"}},
    {"FishItem", "FishName", {"ID_FISH_NAME_*"}},
    {"FishItemLegend", "FishName", {"ID_FISH_NAME_*"}},
    {"BladeItem", "bladeName", {"ID_BLADE_NAME_*"}},
    {"BladeItemLegend", "bladeName", {"ID_BLADE_NAME_*"}},
    {"TrailItem", "trailName", {"ID_TRAIL_NAME_*"}},
    {"PackCard", "Price", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    // A pack offer's price and the struck-out price it had.
    {"OfferLengendPack", "txtPrice", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    {"RareElementalPopup", "txtPrice", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    {"LegendElementalPopup", "txtPrice", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    {"MegaPopup", "txtPrice", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    {"WellcomeNewbiePopup", "txtPrice", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    {"WellcomeNewbiePopup", "txtDiscountPrice", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    {"WellcomeNewbiePopup", "txtOriginPrice", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    {"MightyMarinePopup", "pricePackText", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    {"YinYangPopup", "pricePackText", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    {"SnowMiraclePopup", "pricePackText", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    {"ArmsOfGodPopup", "pricePackText", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    {"DeepBeastPopup", "pricePackText", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    {"ReviveCharmPopup", "pricePackText", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    {"VurozurazOffer", "priceDiscountText", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    {"VurozurazOffer", "priceOriginText", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    {"TheFirstRarePopup", "PriceText", {"text:$99.99", "text:₫229.000", "text:¥1,200", "text:₩12,000"}},
    {"OfferLengendPack", "CoinText", {"text:+99999"}},
    {"OfferLengendPack", "BadgeText", {"ID_GUI_PACK_OFF"}},
    {"OfferLengendPack", "Title", {"ID_GUI_PACK_*"}},
    {"WellcomeNewbiePopup", "CoinText", {"text:+99999"}},
    {"WellcomeNewbiePopup", "BadgeText", {"ID_GUI_PACK_OFF"}},
    {"WellcomeNewbiePopup", "Title", {"ID_GUI_PACK_*"}},
    {"MightyMarinePopup", "CoinText", {"text:+99999"}},
    {"MightyMarinePopup", "BadgeText", {"ID_GUI_PACK_OFF"}},
    {"MightyMarinePopup", "Title", {"ID_GUI_PACK_*"}},
    {"VurozurazOffer", "CoinText", {"text:+99999"}},
    {"VurozurazOffer", "BadgeText", {"ID_GUI_PACK_OFF"}},
    {"VurozurazOffer", "Title", {"ID_GUI_PACK_*"}},
    {"TheFirstRarePopup", "CoinText", {"text:+99999"}},
    {"TheFirstRarePopup", "BadgeText", {"ID_GUI_PACK_OFF"}},
    {"TheFirstRarePopup", "Title", {"ID_GUI_PACK_*"}},
    {"TryAndOffer", "passiveSkillText", {"ID_FISH_DESC_*"}},
    // The language list.
    {"LanguageChild", "languageText", {"ID_CHANGE_LANGUAGE_*"}},
    // The house advert card.
    {"HouseAdCard", "Tip", kTips},
    // The native advert blocks: a tip as headline and the game as advertiser.
    {"NativeAdBlock", "adHeadline", kTips},
    {"ResultNativeAd", "adHeadline", kTips},
    {"NativeAd3", "adHeadline", kTips},
    {"NativeAdBlock", "adAdvertiser", {"text:Bladefin"}},
    {"ResultNativeAd", "adAdvertiser", {"text:Bladefin"}},
    {"NativeAd3", "adAdvertiser", {"text:Bladefin"}},
    {"HouseAdCard", "Countdown", {"ID_AD_CLOSING", "ID_AD_REWARD_IN", "ID_AD_ENDS_IN"}, {"30"}},
    // The first match's prompts.
    {"UITutorial", "TextStep02", {"ID_GUI_TUTORIAL_0_2"}},
    {"UITutorial", "TextStep03", {"ID_GUI_TUTORIAL_0_3"}},
    // The revive popup.
    {"RevivePopup", "skipText", {"ID_GUI_MINIGAME_SKIP"}},
    {"RevivePopup", "ReviveText", {"ID_GUI_REVIVE"}},
    // The result screen's numbers and the heads landed on the road token.
    {"EndGameV2", "numberKilled", {"text:99"}},
    {"EndGameV2", "numberCurRanking", {"text:#10"}},
    {"EndGameV2", "totalcoinPlusText", {"text:+9999"}},
    {"EndGameV2", "txtNumberHeadDouble", {"text:+99"}},
    {"EndGameV2", "txtProgress", {"text:99/99"}},
    {"EndGameV2", "coinPlusText", {"text:+999"}},
};

// Parts the code never shows with the text, or that lie over it on purpose.
struct Apart {
    const char* where;
    const char* label;
    const char* other;
};
const std::vector<Apart> kApart = {
    // The loading line shows until the ad is filled in, then the ad's icon and
    // headline.
    {"NativeAdBlock", "adLoading", "adIcon"},
    {"NativeAd3", "adLoading", "adIcon"},
    {"ResultNativeAd", "adLoading", "adIcon"},
    {"NativeAdBlock", "adHeadline", "adLoading"},
    {"NativeAd3", "adHeadline", "adLoading"},
    {"ResultNativeAd", "adHeadline", "adLoading"},
    {"NativeAdBlock", "adLoading", "adHeadline"},
    {"NativeAd3", "adLoading", "adHeadline"},
    {"ResultNativeAd", "adLoading", "adHeadline"},
    // The coin tutorial's hand points at the Shop button, over its word.
    {"TutorialCoin", "Text", "handShop"},
};

// Keys of the table that `pattern` names.
std::vector<std::string> Expand(const std::string& pattern, const std::vector<std::string>& keys) {
    if (pattern.empty() || pattern.back() != '*') return {pattern};
    std::string prefix = pattern.substr(0, pattern.size() - 1);
    std::vector<std::string> out;
    for (const std::string& k : keys)
        if (k.rfind(prefix, 0) == 0) out.push_back(k);
    return out;
}

// Canvas units of a node's rectangle, in the coordinates of `o`'s canvas (the
// world, a window pixel a unit, divided by the scale).
engine::Rect WorldRect(const engine::RectTransform& rt) {
    auto corners = rt.WorldCorners();
    engine::Rect r{corners[0], corners[0]};
    for (auto& c : corners) r.min = glm::min(r.min, c), r.max = glm::max(r.max, c);
    return r;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b, float slack) {
    return a.min.x < b.max.x - slack && b.min.x < a.max.x - slack && a.min.y < b.max.y - slack &&
           b.min.y < a.max.y - slack;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer, float slack) {
    return inner.min.x >= outer.min.x - slack && inner.max.x <= outer.max.x + slack &&
           inner.min.y >= outer.min.y - slack && inner.max.y <= outer.max.y + slack;
}

struct Fonts {
    engine::FontTable table = engine::FontTable::Load(kContent + "/fonts");
    engine::GlyphCache glyphs{table.Files()};
    bool Covers(const std::string& family, char32_t cp) {
        const std::vector<int>* fonts = table.Family(family);
        if (!fonts) fonts = table.Family("body");
        for (int f : *fonts)
            if (glyphs.Provides(f, cp)) return true;
        return false;
    }
};

struct Checker {
    engine::Engine& e;
    Fonts& fonts;
    std::string where;  // view or template name
    std::string locale;
    float ppu = 1;
    std::vector<std::string>& faults;

    std::string Path(const engine::Object& o) const {
        std::string path = o.name;
        for (const engine::Object* p = o.Parent(); p && !p->GetComponent<engine::Canvas>(); p = p->Parent())
            path = p->name + "/" + path;
        return path;
    }

    void Fault(const engine::Object& o, const std::string& what, const std::string& shown, const std::string& text) {
        faults.push_back(where + " " + Path(o) + " [" + locale + " " + shown + "] " + what + ": \"" + text + "\"");
    }

    // The laid-out text's extent in world units: its lines aligned in the box,
    // with its outline.
    engine::Rect TextRect(engine::Label& label, const engine::TextLayout& layout) const {
        const engine::Rect& r = label.Rect()->LocalRect();
        glm::vec2 size = layout.size;
        glm::vec2 box = r.Size();
        float x0 = r.min.x, y1 = r.max.y;
        if (label.style.align == engine::TextAlign::Center) x0 += (box.x - size.x) / 2;
        else if (label.style.align == engine::TextAlign::Right) x0 += box.x - size.x;
        if (label.style.valign == engine::TextVAlign::Middle) y1 -= (box.y - size.y) / 2;
        else if (label.style.valign == engine::TextVAlign::Bottom) y1 -= box.y - size.y;
        // The outline is drawn around the glyphs, so it counts as ink.
        float o = label.style.outline * layout.scale;
        glm::mat4 m = label.GetObject().WorldMatrix();
        glm::vec2 a = glm::vec2(m * glm::vec4(x0 - o, y1 - size.y - o, 0, 1));
        glm::vec2 b = glm::vec2(m * glm::vec4(x0 + size.x + o, y1 + o, 0, 1));
        return {glm::min(a, b), glm::max(a, b)};
    }

    // The drawn glyphs' extent (outline included) in world units; the line
    // extent when nothing is drawn.
    engine::Rect InkRect(engine::Label& label, const engine::TextLayout& layout) const {
        if (layout.quads.empty()) return TextRect(label, layout);
        const engine::Rect& r = label.Rect()->LocalRect();
        glm::mat4 m = label.GetObject().WorldMatrix();
        engine::Rect out{glm::vec2(1e9f), glm::vec2(-1e9f)};
        for (const engine::GlyphQuad& q : layout.quads)
            for (glm::vec2 c : {q.min, q.max}) {
                glm::vec2 w = glm::vec2(m * glm::vec4(r.min.x + c.x, r.max.y - c.y, 0, 1));
                out.min = glm::min(out.min, w), out.max = glm::max(out.max, w);
            }
        return out;
    }

    static std::string Box(const engine::Rect& r) {
        return fmt::format("{:.0f},{:.0f} {:.0f},{:.0f}", r.min.x, r.min.y, r.max.x, r.max.y);
    }

    static bool Shows(const engine::Object& o) {
        for (auto& c : o.Components())
            if (auto* g = dynamic_cast<engine::Graphic*>(c.get()); g && g->Enabled()) {
                // "shop/clear" is the shop's invisible touch area.
                if (auto* img = dynamic_cast<engine::Image*>(g))
                    return img->Sprite().has_value() && img->color.a > 0 && img->SpriteName() != "shop/clear";
                return true;
            }
        return false;
    }

    void Check(engine::Label& label, const std::string& shown, engine::Object& root) {
        engine::Object& o = label.GetObject();
        engine::UiSystem::Get(e).LayoutSubtree(&root);
        const std::string& text = label.Text();
        if (text.find_first_not_of(' ') == std::string::npos) return;
        for (const engine::StyledChar& c : engine::ParseRichText(text, glm::vec4(1), label.style.richText)) {
            if (c.codepoint == '\n' || c.codepoint == ' ' || c.codepoint == '\t') continue;
            if (!fonts.Covers(label.style.font, c.codepoint)) {
                Fault(o, "a character no font of '" + label.style.font + "' draws", shown, text);
                break;
            }
        }
        const engine::TextLayout& layout = label.Layout(ppu);
        glm::vec2 box = label.Rect()->Size();
        // A pixel of rounding either way.
        float slack = 1.0f / ppu;
        bool autoW = label.autoSize && label.Rect()->anchorMin.x == label.Rect()->anchorMax.x;
        bool autoH = label.autoSize && label.Rect()->anchorMin.y == label.Rect()->anchorMax.y;
        if ((!autoW && layout.size.x > box.x + slack) || (!autoH && layout.size.y > box.y + slack)) {
            Fault(o,
                  fmt::format("text {:.0f}x{:.0f} leaves its box {:.0f}x{:.0f}", layout.size.x, layout.size.y, box.x,
                              box.y),
                  shown, text);
        }
        engine::Rect ink = InkRect(label, layout);
        float worldSlack = 2.0f * e.Screen().width / 1920.0f;
        // The picture it sits on: a badge or a button whose text it is.
        if (engine::Object* parent = o.Parent(); parent && parent != &root && Shows(*parent)) {
            auto* prt = parent->GetComponent<engine::RectTransform>();
            bool ownButton = parent->GetComponent<engine::Button>() || parent->GetComponent<engine::Toggle>();
            if (prt && (ownButton || parent->GetComponent<engine::Image>()) && Overlap(ink, WorldRect(*prt), 0) &&
                !Inside(ink, WorldRect(*prt), worldSlack))
                Fault(o, "text " + Box(ink) + " leaves the picture it sits on (" + parent->name + " " +
                             Box(WorldRect(*prt)) + ")",
                      shown, text);
        }
        // Its neighbours: a picture or a text beside it (anywhere under its parent)
        // that the text runs into or touches. A picture larger than the text both
        // ways is a backdrop, and one the text holds is drawn over it (a strike
        // line), so neither counts; a label shown only later is checked against
        // the parts shown with it.
        if (!ShownFrom(o, root) || !o.Parent()) return;
        engine::Rect padded{ink.min - glm::vec2(gap), ink.max + glm::vec2(gap)};
        for (engine::Object* other : Shown(*o.Parent())) {
            if (other == &o || IsAncestor(other, &o) || IsAncestor(&o, other) || Alternatives(&o, other)) continue;
            bool apart = false;
            for (const Apart& a : kApart)
                apart = apart || (where == a.where && o.name == a.label && other->name == a.other);
            if (apart) continue;
            auto* ort = other->GetComponent<engine::RectTransform>();
            engine::Rect r = WorldRect(*ort);
            if (auto* ol = other->GetComponent<engine::Label>()) {
                if (ol->Text().find_first_not_of(' ') == std::string::npos) continue;
                r = InkRect(*ol, ol->Layout(ppu));
                if (Overlap(padded, r, 0) && !Inside(r, ink, 0) && !Inside(ink, r, 0))
                    Fault(o, "text runs into the text of " + Path(*other), shown, text);
                continue;
            }
            glm::vec2 size = r.Size(), inkSize = ink.Size();
            bool backdrop = size.x >= inkSize.x && size.y >= inkSize.y;
            // A thin line laid across the whole text strikes it out.
            bool strike = size.y < inkSize.y && r.min.x <= ink.min.x && r.max.x >= ink.max.x;
            if (backdrop || strike || Inside(r, ink, 0)) continue;
            if (Overlap(padded, r, 0))
                Fault(o, "text " + Box(ink) + " runs into " + Path(*other) + " " + Box(r), shown, text);
        }
    }

    float gap = 1;  // world units kept clear around a text

    static bool IsAncestor(const engine::Object* a, const engine::Object* b) {
        for (const engine::Object* p = b->Parent(); p; p = p->Parent())
            if (p == a) return true;
        return false;
    }
    // Two parts under different children of a state switcher, which shows one
    // child at a time.
    static bool Alternatives(const engine::Object* a, const engine::Object* b) {
        for (const engine::Object* p = a; p && p->Parent(); p = p->Parent()) {
            const engine::Object* parent = p->Parent();
            if (!parent->GetComponent<StateSwitcher>()) continue;
            for (const engine::Object* q = b; q; q = q->Parent())
                if (q->Parent() == parent) return q != p;
        }
        return false;
    }
    static bool ShownFrom(const engine::Object& o, const engine::Object& root) {
        for (const engine::Object* p = &o; p && p != &root; p = p->Parent())
            if (!p->ActiveSelf()) return false;
        return true;
    }
    std::vector<engine::Object*> Shown(engine::Object& root) {
        std::vector<engine::Object*> out;
        std::vector<engine::Object*> stack{&root};
        while (!stack.empty()) {
            engine::Object* o = stack.back();
            stack.pop_back();
            if (o != &root && !o->ActiveSelf()) continue;
            if (o != &root && Shows(*o) && o->GetComponent<engine::RectTransform>()) out.push_back(o);
            for (auto& c : o->Children()) stack.push_back(c.get());
        }
        return out;
    }
};

void CollectLabels(engine::Object& o, std::vector<engine::Label*>& out) {
    if (auto* l = o.GetComponent<engine::Label>()) out.push_back(l);
    for (auto& c : o.Children()) CollectLabels(*c, out);
}

std::vector<std::string> CheckAllText(int width, int height, std::set<std::string>* coveredOut = nullptr) {
    bladefin::RegisterGameClasses();
    engine::Engine e;
    e.SetContentDir(kContent);
    e.Screen().width = width;
    e.Screen().height = height;
    engine::Sprites::Get().LoadFolder(kContent + "/art");
    engine::SpriteSource::Install(std::make_unique<AtlasSprites>());
    auto& loc = engine::Localization::Instance();
    loc.Clear();
    loc.LoadFolder(kContent + "/strings");
    Fonts fonts;
    engine::UiLibrary& library = engine::UiSystem::Get(e).Library();
    float ppu = engine::Canvas::ScaleFor(width, height);
    std::vector<std::string> faults;

    engine::Object* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();

    struct Built {
        std::string name;
        engine::Object* root;
    };
    std::vector<Built> built;
    for (const std::string& v : library.ViewNames())
        if (auto* r = library.InstantiateView(v, nullptr, false)) built.push_back({v, r});
    for (const std::string& t : library.TemplateNames())
        if (auto* r = library.InstantiateTemplate(t, canvas, false)) built.push_back({t, r});

    for (const std::string& locale : {"en", "vi", "ja", "ko"}) {
        EXPECT_TRUE(loc.SetLocale(locale)) << locale;
        std::vector<std::string> keys = loc.Keys(locale);
        for (auto& [name, root] : built) {
            Checker check{e, fonts, name, locale, ppu, faults};
            check.gap = 4.0f * ppu;  // four canvas units
            std::vector<engine::Label*> labels;
            CollectLabels(*root, labels);
            for (engine::Label* label : labels) {
                const std::string fileKey = label->Key();
                const std::string fileText = label->Localized() ? "" : label->Text();
                std::vector<std::string> strings;
                std::vector<std::string> args = {"99", "99", "99"};
                for (const Filled& f : kFilled)
                    if (name == f.where && label->GetObject().name == f.element) {
                        args = f.args;
                        for (const char* s : f.strings)
                            for (const std::string& k : Expand(s, keys)) strings.push_back(k);
                        if (coveredOut) coveredOut->insert(std::string(f.where) + "/" + f.element);
                    }
                if (strings.empty()) strings.push_back(label->Localized() ? fileKey : "text:" + fileText);
                for (const std::string& s : strings) {
                    if (s.rfind("text:", 0) == 0) {
                        label->SetText(s.substr(5));
                        check.Check(*label, "text", *root);
                    } else {
                        // Two-figure numbers unless the table says what the code puts in.
                        label->SetKey(s, args);
                        check.Check(*label, s, *root);
                    }
                }
                if (!fileKey.empty()) label->SetKey(fileKey);
                else label->SetText(fileText);
            }
        }
    }
    for (auto& b : built) e.Destroy(b.root);
    engine::SpriteSource::Install(nullptr);
    loc.SetLocale("en");
    return faults;
}

}  // namespace

TEST(TextLayout, EveryLabelFitsItsBoxInFourLanguagesAtTheFirstWindowSize) {
    engine::Log::SetQuiet(true);
    std::set<std::string> covered;
    std::vector<std::string> faults = CheckAllText(1280, 720, &covered);
    engine::Log::SetQuiet(false);
    for (const std::string& f : faults) ADD_FAILURE() << f;
    // Every entry of the table of filled labels names a label that exists.
    for (const Filled& f : kFilled)
        EXPECT_TRUE(covered.count(std::string(f.where) + "/" + f.element)) << f.where << "/" << f.element;
}

TEST(TextLayout, EveryLabelFitsItsBoxInFourLanguagesAtTheReferenceSize) {
    engine::Log::SetQuiet(true);
    std::vector<std::string> faults = CheckAllText(1920, 1080);
    engine::Log::SetQuiet(false);
    for (const std::string& f : faults) ADD_FAILURE() << f;
}

// Each blade's description is its own: no two blades read alike in any language.
TEST(TextLayout, NoTwoBladesShareADescription) {
    auto& loc = engine::Localization::Instance();
    loc.Clear();
    ASSERT_TRUE(loc.LoadFolder(kContent + "/strings"));
    for (const std::string& locale : {"en", "vi", "ja", "ko"}) {
        ASSERT_TRUE(loc.SetLocale(locale));
        std::map<std::string, std::string> byText;
        int blades = 0;
        for (const std::string& key : loc.Keys(locale)) {
            if (key.rfind("ID_BLADE_DESC_1_", 0) != 0) continue;
            ++blades;
            auto [it, fresh] = byText.emplace(loc.Get(key), key);
            EXPECT_TRUE(fresh) << locale << ": " << key << " reads as " << it->second;
        }
        EXPECT_GE(blades, 24) << locale;
    }
    loc.SetLocale("en");
}

// The glyph check sees the fallback chain: Vietnamese marks, kana, kanji and
// Hangul are drawn by some font of each family, a script the game does not ship
// is not.
TEST(TextLayout, TheGlyphCheckFollowsEachFamilysFallbackChain) {
    Fonts fonts;
    for (const char* family : {"body", "heading"}) {
        for (char32_t cp : {U'ả', U'ữ', U'ぁ', U'剣', U'칼', U'₫'}) EXPECT_TRUE(fonts.Covers(family, cp)) << family;
        EXPECT_FALSE(fonts.Covers(family, U'ก')) << family;  // Thai
    }
}
