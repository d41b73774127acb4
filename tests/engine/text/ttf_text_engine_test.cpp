// Text layout on the game's own fonts: wrapping, alignment, colour tags, font
// fallback for Korean, Vietnamese marks, outline, shrink-to-fit and pixel size.
#include "engine/text/ttf_text_engine.h"

#include "engine/render/textures.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace engine;

namespace {

// Lays out strings with one shared TtfTextEngine and checks the returned quads, sizes, line counts
// and font faces. Lay supplies a plain left and top aligned style, a roomy box and one pixel per
// unit, so a test changes only what it examines. Expected widths are mostly measured with the same
// engine first, then used to size a box that forces or avoids a break. Quads come in text order
// and y grows downwards, which the index and height comparisons rely on. The engine is static,
// made before the first test and deleted after the last.
class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { text_ = new TtfTextEngine(std::string(BLADEFIN_CONTENT_DIR) + "/fonts"); }
    static void TearDownTestSuite() { delete text_; }

    static TextStyle Plain() {
        TextStyle s;
        s.size = 36;
        s.align = TextAlign::Left;
        s.valign = TextVAlign::Top;
        return s;
    }
    // The default box of 1000 by 1000 is wide enough that the short samples stay on one line
    // unless they contain a line break.
    static TextLayout Lay(const std::string& text, TextStyle style = Plain(), glm::vec2 box = {1000, 1000}, float ppu = 1) {
        return text_->Layout(text, style, box, ppu);
    }
    // The glyph's pixels in its page, as the renderer would sample them.
    static std::vector<std::uint8_t> Bitmap(const GlyphQuad& q) {
        // The uv holds the left, top, right and bottom edges as fractions of the page. Adding 0.5
        // before the cast rounds to the nearest pixel: a product of 35.999 becomes 36, where plain
        // truncation would give 35.
        SDL_Surface* page = Textures::Surface(q.texture);
        int x0 = int(q.uv.x * page->w + 0.5f), y0 = int(q.uv.y * page->h + 0.5f);
        int x1 = int(q.uv.z * page->w + 0.5f), y1 = int(q.uv.w * page->h + 0.5f);
        std::vector<std::uint8_t> alpha;
        // A pixel takes 4 bytes and alpha is read from the last. Rows advance by pitch, since a
        // surface's rows may be padded beyond width times 4.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) alpha.push_back(static_cast<std::uint8_t*>(page->pixels)[y * page->pitch + x * 4 + 3]);
        return alpha;
    }
    static float MaxX(const TextLayout& l) {
        float m = 0;
        for (auto& q : l.quads) m = std::max(m, q.max.x);
        return m;
    }
    // A layout without quads gives 1e9 here and 0 in MaxX, so neither value then means an edge.
    static float MinX(const TextLayout& l) {
        float m = 1e9f;
        for (auto& q : l.quads) m = std::min(m, q.min.x);
        return m;
    }
    static TtfTextEngine* text_;
};
TtfTextEngine* TextLayoutTest::text_ = nullptr;

}  // namespace

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheBox) {
    TextLayout one = Lay("reef shark");
    EXPECT_EQ(one.lines, 1);
    float wordWidth = Lay("shark").size.x;
    // A box that holds either word but not both: the break falls on the space.
    TextLayout two = Lay("reef shark", Plain(), {wordWidth + 4, 1000});
    EXPECT_EQ(two.lines, 2);
    // Four letters and five: quads 0 to 3 are "reef" and 4 to 8 are "shark", the indexes used
    // below.
    EXPECT_EQ(two.quads.size(), 9u);  // spaces draw nothing
    EXPECT_NEAR(two.size.x, wordWidth, 1);
    // The second line starts back at the left edge.
    EXPECT_LT(two.quads[4].min.x, 4);
    EXPECT_GT(two.quads[4].min.y, two.quads[3].min.y + 20);

    TextLayout many = Lay("the quick brown fox jumps over the lazy dog again and again", Plain(), {300, 1000});
    EXPECT_GE(many.lines, 3);
    EXPECT_LE(many.size.x, 300);
    // A glyph's bitmap can overhang its advance width, so the quads get 2 units of slack that the
    // measured size does not.
    EXPECT_LE(MaxX(many), 302);

    TextStyle noWrap = Plain();
    noWrap.wrap = false;
    EXPECT_EQ(Lay("the quick brown fox jumps over the lazy dog", noWrap, {300, 1000}).lines, 1);
    // With wrapping off, line breaks in the text still count, and so does the empty line between
    // the two in a row.
    EXPECT_EQ(Lay("one\ntwo\n\nfour", noWrap).lines, 4);
}

TEST_F(TextLayoutTest, BreaksLongWordsAnywhereAndCjkBetweenCharacters) {
    TextLayout word = Lay("Supercalifragilistic", Plain(), {100, 1000});
    EXPECT_GE(word.lines, 3);
    // One quad for each of the 20 letters: no hyphen is added where the word is broken.
    EXPECT_EQ(word.quads.size(), 20u);
    EXPECT_LE(MaxX(word), 102);

    float kana = Lay("あ").size.x;
    // Room for five characters and 2 units to spare, so ten characters without any space fill
    // exactly two lines.
    TextLayout jp = Lay("あいうえおかきくけこ", Plain(), {kana * 5 + 2, 1000});
    EXPECT_EQ(jp.lines, 2);
    // No line starts with a closing mark: "。" stays with the character before it.
    TextLayout kinsoku = Lay("あいうえ。かき", Plain(), {kana * 4 + 2, 1000});
    EXPECT_EQ(kinsoku.lines, 2);
    EXPECT_GT(kinsoku.quads[3].min.y, kinsoku.quads[2].min.y + 20);  // "え" moved down with "。"

    // Korean puts spaces between words: a line breaks at the space, not inside "플레이".
    float both = Lay("계속 플레이").size.x;
    // The box is 4 units short of the whole phrase, which forces one break. Quads 0 and 1 are the
    // first word, 2 to 4 the second.
    TextLayout ko = Lay("계속 플레이", Plain(), {both - 4, 1000});
    EXPECT_EQ(ko.lines, 2);
    EXPECT_EQ(ko.quads[2].min.y, ko.quads[4].min.y) << "the second word stays whole";
    EXPECT_GT(ko.quads[2].min.y, ko.quads[0].min.y + 20);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
    TextStyle s = Plain();
    float width = Lay("Fish").size.x;
    s.align = TextAlign::Left;
    EXPECT_LT(MinX(Lay("Fish", s, {400, 100})), 5);
    s.align = TextAlign::Right;
    EXPECT_NEAR(MaxX(Lay("Fish", s, {400, 100})), 400, 5);
    s.align = TextAlign::Center;
    TextLayout c = Lay("Fish", s, {400, 100});
    // The free width is split evenly. The slack of 5 covers the gap between a glyph's ink and the
    // edge of its advance.
    EXPECT_NEAR(MinX(c), (400 - width) / 2, 5);
    s.valign = TextVAlign::Middle;
    TextLayout m = Lay("Fish", s, {400, 100});
    // Comparing the same glyph in two layouts cancels its own offset and leaves the vertical shift
    // alone. A text 40 high in this box of 100 would move by 30 here and by 60 when aligned to the
    // bottom.
    EXPECT_NEAR(m.quads[0].min.y - c.quads[0].min.y, (100 - c.size.y) / 2, 1);
    s.valign = TextVAlign::Bottom;
    TextLayout b = Lay("Fish", s, {400, 100});
    EXPECT_NEAR(b.quads[0].min.y - c.quads[0].min.y, 100 - c.size.y, 1);

    TextStyle spaced = Plain();
    spaced.lineSpacing = 2;
    EXPECT_NEAR(Lay("a\nb", spaced).size.y - Lay("a\nb").size.y, Lay("a\nb").size.y - Lay("a").size.y, 2);
}

TEST_F(TextLayoutTest, ColourTagsNestAndSplitRuns) {
    TextLayout l = Lay("a<color=#ff0000>b<color=#00ff0080>c</color>d</color>e");
    // Paired tags draw nothing, so only the five letters remain. Closing the inner tag returns to
    // the outer red, not to the label's white.
    ASSERT_EQ(l.quads.size(), 5u);
    // The optional last two digits are alpha: hex 80 is 128, out of 255. Six digits mean full
    // alpha.
    glm::vec4 white{1, 1, 1, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 128 / 255.0f};
    EXPECT_EQ(l.quads[0].color, white);
    EXPECT_EQ(l.quads[1].color, red);
    EXPECT_EQ(l.quads[2].color, green);
    EXPECT_EQ(l.quads[3].color, red);
    EXPECT_EQ(l.quads[4].color, white);
    // A tag's alpha multiplies the label's own alpha.
    TextStyle faded = Plain();
    faded.color = {1, 1, 1, 0.5f};
    EXPECT_FLOAT_EQ(Lay("<color=#ff0000>x</color>", faded).quads[0].color.a, 0.5f);
}

TEST_F(TextLayoutTest, MalformedOrUnpairedTagsShowAsText) {
    // No sample has a space, so glyphs equals the character count. In the first, the tag's 15
    // characters and the 3 of "hot" make 18.
    struct Case {
        const char* text;
        std::size_t glyphs;  // every character drawn
    } cases[] = {
        {"<color=#ff0000>hot", 18},
        {"hot</color>", 11},
        {"<color=#ff00>x</color>", 22},
        {"<colour=#ff0000>x</color>", 25},
        {"<color=#ff0000x</color>", 23},
    };
    for (auto& c : cases) {
        TextLayout l = Lay(c.text);
        EXPECT_EQ(l.quads.size(), c.glyphs) << c.text;
        for (auto& q : l.quads) EXPECT_EQ(q.color, glm::vec4(1)) << c.text;
    }
    // A paired tag inside stray ones still colours its text.
    TextLayout mixed = Lay("<color=#ff0000>a<color=#0000ff>b</color>");
    EXPECT_EQ(mixed.quads.back().color, glm::vec4(0, 0, 1, 1));
    // The closing tag pairs with the nearer opening one. The outer tag stays unpaired and shows
    // its 15 characters, followed by "a" and "b".
    EXPECT_EQ(mixed.quads.size(), 15u + 1 + 1);
    TextStyle raw = Plain();
    raw.richText = false;
    EXPECT_EQ(Lay("<color=#ff0000>x</color>", raw).quads.size(), 24u);
}

TEST_F(TextLayoutTest, KoreanFallsBackToNanumWithRealGlyphs) {
    EXPECT_EQ(text_->FaceFor("body", U'A'), "Mplus2-Medium.otf");
    EXPECT_EQ(text_->FaceFor("body", U'한'), "NanumGothic.ttf");
    EXPECT_EQ(text_->FaceFor("heading", U'한'), "NanumGothicBold.ttf");
    EXPECT_EQ(text_->FaceFor("heading", U'あ'), "Mplus2-ExtraBold.otf");
    // An unknown family is served by the same face as "body" instead of failing.
    EXPECT_EQ(text_->FaceFor("no-such-family", U'A'), "Mplus2-Medium.otf");

    TextLayout korean = Lay("한국어");
    ASSERT_EQ(korean.quads.size(), 3u);
    // A missing glyph draws the same empty box for every character.
    TextLayout missing = Lay("\uE000");
    ASSERT_EQ(missing.quads.size(), 1u);
    // U+E000 is in the private use area, where Unicode assigns no character, so its bitmap stands
    // for a glyph that no face supplied.
    auto box = Bitmap(missing.quads[0]);
    auto a = Bitmap(korean.quads[0]), b = Bitmap(korean.quads[1]), c = Bitmap(korean.quads[2]);
    EXPECT_NE(a, box);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    // A blank bitmap would also differ from the box, so some nearly opaque pixel is required too.
    EXPECT_TRUE(std::any_of(a.begin(), a.end(), [](std::uint8_t v) { return v > 200; }));
}

TEST_F(TextLayoutTest, VietnameseUsesPrecomposedLettersFromOneFace) {
    std::u32string word = U"Tiếng Việt ơi ữ";
    // Iterating 32-bit characters passes whole code points to FaceFor. The spaces are checked as
    // well, so they must come from the same face.
    for (char32_t c : word) EXPECT_EQ(text_->FaceFor("body", c), "Mplus2-Medium.otf") << std::hex << int(c);
    TextLayout l = Lay("Tiếng Việt ơi ữ");
    // One quad per letter, 5 + 4 + 2 + 1, with marks included in their letters. Quads 2 and 3 are
    // the "ế" and "n" compared next.
    EXPECT_EQ(l.quads.size(), 12u);
    // The marks sit above the x-height: "ế" reaches higher than "n".
    EXPECT_LT(l.quads[2].min.y, l.quads[3].min.y - 5);
    // A loose combining mark is centred over its letter rather than after it.
    TextLayout loose = Lay("e\u0301");
    ASSERT_EQ(loose.quads.size(), 2u);
    float base = (loose.quads[0].min.x + loose.quads[0].max.x) / 2, mark = (loose.quads[1].min.x + loose.quads[1].max.x) / 2;
    EXPECT_NEAR(mark, base, 1.5f);
}

TEST_F(TextLayoutTest, OutlineQuadsComeFirstAndSurroundTheFill) {
    TextStyle s = Plain();
    s.outline = 3;
    s.outlineColor = {0, 0, 0, 1};
    TextLayout l = Lay("Go!", s);
    // Three outline quads, then three fills, so quad i belongs with i + 3. Drawn in this order,
    // the fill covers the middle of its outline.
    ASSERT_EQ(l.quads.size(), 6u);
    for (int i = 0; i < 3; ++i) {
        const GlyphQuad& o = l.quads[i];
        const GlyphQuad& f = l.quads[i + 3];
        EXPECT_EQ(o.color, glm::vec4(0, 0, 0, 1));
        EXPECT_EQ(f.color, glm::vec4(1));
        // The outline reaches 3 units past the fill on each side, give or take one pixel of
        // rounding.
        EXPECT_NEAR(f.min.x - o.min.x, 3, 1.01f);
        EXPECT_NEAR(o.max.x - f.max.x, 3, 1.01f);
        EXPECT_NEAR(f.min.y - o.min.y, 3, 1.01f);
        EXPECT_NEAR(o.max.y - f.max.y, 3, 1.01f);
    }
}

TEST_F(TextLayoutTest, ShrinksToFitButNotBelowHalf) {
    std::string text = "A rather long line of text that will not fit in a small box at all";
    TextStyle s = Plain();
    TextLayout plain = Lay(text, s, {300, 100});
    EXPECT_GT(plain.size.y, 100);
    s.shrinkToFit = true;
    TextLayout shrunk = Lay(text, s, {300, 100});
    EXPECT_LT(shrunk.scale, 1);
    EXPECT_GE(shrunk.scale, 0.5f);
    EXPECT_LE(shrunk.size.y, 100.5f);
    EXPECT_LE(shrunk.size.x, 300.5f);
    // Slightly larger would no longer fit: it takes the largest size that does.
    TextStyle bigger = s;
    // Shrinking is turned off so that the slightly larger size is laid out as given. At a scale of
    // 0.7, for example, 36 becomes 25.2 and the test tries 26.2.
    bigger.shrinkToFit = false;
    bigger.size = s.size * shrunk.scale + 1;
    EXPECT_GT(Lay(text, bigger, {300, 100}).size.y, 100);
    TextLayout hopeless = Lay(text + text + text + text, s, {300, 100});
    // Four times the text stops at the lower limit of 0.5 instead of shrinking until it fits.
    EXPECT_FLOAT_EQ(hopeless.scale, 0.5f);
    // Text that already fits keeps scale 1; it is not enlarged to fill the box.
    EXPECT_FLOAT_EQ(Lay("fits", s, {300, 100}).scale, 1);
}

TEST_F(TextLayoutTest, RasterisesAtTheDrawnPixelSize) {
    TextLayout one = Lay("W", Plain(), {1000, 1000}, 1);
    TextLayout two = Lay("W", Plain(), {1000, 1000}, 2);
    ASSERT_EQ(one.quads.size(), 1u);
    ASSERT_EQ(two.quads.size(), 1u);
    // The same size on the canvas, twice the pixels in the page.
    EXPECT_NEAR(two.size.x, one.size.x, 1);
    EXPECT_NEAR(two.quads[0].max.x - two.quads[0].min.x, one.quads[0].max.x - one.quads[0].min.x, 1);
    // Width in page pixels, taken from the uv and therefore independent of the canvas size
    // compared above.
    auto pixelsWide = [](const GlyphQuad& q) { return (q.uv.z - q.uv.x) * GlyphPages::kPageSize; };
    EXPECT_NEAR(pixelsWide(two.quads[0]), 2 * pixelsWide(one.quads[0]), 2);
}

TEST_F(TextLayoutTest, EmptyTextHasNoLines) {
    TextLayout l = Lay("");
    // Empty text counts as no line at all, unlike an empty line between two breaks.
    EXPECT_EQ(l.lines, 0);
    EXPECT_TRUE(l.quads.empty());
    EXPECT_EQ(l.size, glm::vec2(0));
}
