/*
 * Checks how text is wrapped, shrunk, coloured and turned into glyphs, and tries out the functions
 * that spot badly broken or uneven labels. Labels are added to the fixture's scene and their
 * sizes, lines and meshes are read directly. A frame is run only where a widget has to even out a
 * row first. The mesh holds one quad for each drawn glyph, so its counts and indices tell what is
 * on screen.
 */
#include <vector>

#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/scene/Engine.h"
#include "engine/text/LoneWords.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EvenTextSize.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextNeighbours.h"
#include "platform/Bitmap.h"
#include "support/TestPlatform.h"

namespace vialmix {
namespace {

class TextTest : public testing::Test {
protected:
    Text& addText(std::string text, Vec2 size = {0, 0}) {
        return engine.scene().add("Text").setSize(size).attach<Text>(std::move(text));
    }

    // The index follows the mesh, which is in order on screen and not in the string. In the Arabic
    // label below, the 7 is written last and found at 0. An index past the end throws.
    static Glyph glyphAt(Text& text, std::size_t index) {
        return text.mesh().paints.at(index).glyph;
    }

    TestPlatform platform;
    Engine engine;
};

TEST_F(TextTest, EveryScriptWrapsInsideItsBoxWithAllItsGlyphs) {
    for (const char* sentence :
         {"Sortiere die Farben, bis jedes Röhrchen voll ist", "Sắp xếp các màu cho đến khi đầy ống",
          "Ταξινόμησε τα χρώματα σε κάθε σωλήνα", "Розсортуйте кольори в її пробірках",
          "رتّب الألوان حتى يمتلئ كل أنبوب بلون واحد", "रंगों को तब तक छाँटें जब तक हर नली भर न जाए",
          "จัดเรียงสีจนกว่าทุกหลอดจะเต็มด้วยสีเดียว", "把颜色分类，直到每根试管只有一种颜色",
          "すべての試験管が一色になるまで並べ替えよう",
          "모든 시험관이 한 가지 색이 되도록 하세요"}) {
        SCOPED_TRACE(sentence);
        Text& text = addText(sentence, {420, 300}).setWrap(true);
        EXPECT_FALSE(text.hasMissingGlyphs());
        EXPECT_EQ(text.shownFontSize(), text.fontSize());
        const Rect ink = boundsOf(text.mesh().vertices);
        // The ink may stand out a little from the box of 420. A height of more than two font sizes
        // shows that the sentence was really broken into lines.
        EXPECT_LT(ink.width(), 430);
        EXPECT_GT(ink.height(), 2 * text.fontSize());
    }
    // The character lies in a private use plane of Unicode, which has no standard glyphs.
    EXPECT_TRUE(addText("\U0010FFF0").hasMissingGlyphs());
}

TEST_F(TextTest, ShrinksRatherThanLeaveItsBoxAndSaysWhenThatIsUnreadable) {
    Text& text = addText("Herausforderung", {300, 200}).setWrap(true);
    EXPECT_GT(text.preferredWidth(), 300);
    EXPECT_NEAR(text.shownBounds().width(), 300, 0.5) << "a long word is not cut";
    EXPECT_TRUE(text.fits());

    text.setText("one two three four five six seven eight nine ten").node().setSize({400, 100});
    EXPECT_LE(text.shownBounds().height(), 100.5);
    // Wrapping lets the words stay larger than they could be on one line. With wrapping off, the
    // label still shrinks, but fits() then reports that the size is too small.
    EXPECT_GT(text.shownFontSize(), 28) << "one line would need size 17";
    text.setWrap(false);
    EXPECT_FALSE(text.fits());
    // Without shrinking, the label keeps its full size and runs out of the box, which fits()
    // reports as well.
    text.setShrinkToFit(false);
    EXPECT_EQ(text.shownFontSize(), text.fontSize());
    EXPECT_FALSE(text.fits());
}

/// Broken just after `head`, the first words of `text`.
std::shared_ptr<const TextLayout> brokenAfter(const std::string& text, const std::string& head) {
    // The head is laid out alone to get its width. The extra 0.05 keeps rounding from pushing its
    // last word to the next line, and is too little to let another word in.
    return layOutText({.text = text, .wrapWidth = layOutText({.text = head})->size.x + 0.05f});
}

TEST_F(TextTest, ALineThatStrandsANumberOrAShortWordIsCaught) {
    EXPECT_TRUE(hasLoneWordLine(*brokenAfter("Opens at level 11", "Opens at level")));
    EXPECT_TRUE(hasLoneWordLine(*brokenAfter("Nothing left to buy", "Nothing left to")));
    // A single word may stand on the last line if it is long enough, and so may two words such as
    // "one month".
    EXPECT_FALSE(hasLoneWordLine(*brokenAfter("Bahasa Melayu", "Bahasa")));
    EXPECT_FALSE(hasLoneWordLine(*brokenAfter("Win 15 days in one month", "Win 15 days in")));
    EXPECT_FALSE(hasLoneWordLine(*layOutText({.text = "Level\n11"}))) << "the text's own break";

    // A label breaks evenly, and would rather shrink onto one line than strand a word.
    const float width = brokenAfter("Nothing left to buy", "Nothing left to")->size.x;
    // The box is as wide as "Nothing left to", so a label that filled its first line would strand
    // "buy". It has to keep its full size all the same.
    Text& even = addText("Nothing left to buy", {width * 48, 0}).setWrap(true);
    EXPECT_TRUE(even.fits());
    EXPECT_EQ(even.shownFontSize(), even.fontSize());
    // The box is a tenth too narrow for one line but high enough for two. The low height that is
    // checked below shows that the label shrank and did not break.
    Text& pair = addText("Poddaj się", {0.9f * addText("Poddaj się").preferredWidth(), 200});
    pair.setWrap(true);
    EXPECT_TRUE(pair.fits());
    EXPECT_LT(pair.shownBounds().height(), 1.5f * pair.fontSize()) << "one line";
}

TEST_F(TextTest, ALabelFarSmallerThanItsNeighboursIsCaughtAndAnEvenRowIsNot) {
    Node& row = engine.scene().add("Row").setSize({900, 100});
    std::vector<const Text*> labels;
    for (const auto& [words, x] :
         {std::pair{"Balls", -300.0f}, {"Tubes", 0.0f}, {"Mėgintuvėliai ir kamuoliukai", 300.0f}}) {
        Node& cell = row.add(words).setSize({200, 60}).setPosition({x, 0});
        labels.push_back(&cell.attach<Text>(words));
    }
    const Text& longest = *labels.back();
    // Makes sure that the long label really has shrunk enough before the neighbour check is tried
    // on it.
    EXPECT_LT(longest.shownFontSize(), kLeastShareOfNeighbour * longest.fontSize());
    EXPECT_TRUE(isDwarfedByNeighbour(longest, labels));
    EXPECT_FALSE(isDwarfedByNeighbour(*labels.front(), labels));

    const auto cell = [&row](const char* name, Vec2 position) -> Text& {
        return row.add(name).setSize({200, 60}).setPosition(position).attach<Text>(name);
    };
    // These four differ from a true neighbour in one way each: too far off, in the same place, of
    // another font size, or under another parent.
    Text& far = cell("Far", {300, 800});
    Text& over = cell("Over", {300, 0});
    Text& other = cell("Other", {300, -90});
    Text& stranger =
        engine.scene().add("Stranger").setSize({200, 60}).setPosition({300, -90}).attach<Text>("X");
    other.setFontSize(30);
    // Compared one at a time, so that a label that wrongly counts as a neighbour is named by its
    // own failure and not lost among the others.
    for (const Text* alone : {&far, &over, &other, &stranger}) {
        EXPECT_FALSE(isDwarfedByNeighbour(longest, std::vector{alone}));
    }

    row.attach<EvenTextSize>(48.0f);
    // The sizes are evened out during a frame. The short label then comes down to the size of the
    // longest, and nothing is dwarfed any more.
    engine.frame(0);
    EXPECT_EQ(labels.front()->shownFontSize(), longest.shownFontSize());
    EXPECT_FALSE(isDwarfedByNeighbour(longest, labels));
}

TEST_F(TextTest, AButtonWhoseWordsWrapBesideOneLineButtonsIsCaught) {
    const auto button = [](Node& group, const char* words) -> Text& {
        Node& node = group.add(words).setSize({200, 130});
        node.attach<Button>();
        // The label is a child as large as its button, so the lines it breaks into depend on the
        // width of 200.
        return node.add("Words").setSize(node.size()).attach<Text>(words).setWrap(true);
    };
    Node& dialog = engine.scene().add("Dialog");
    Text& resign = button(dialog, "Give up");
    Text& playOn = button(dialog, "Spela vidare");
    // The checks below mean something only if one label has one line and the other two, so the
    // test stops here if a change of font or size alters that.
    ASSERT_EQ(resign.lineCount(), 1u);
    ASSERT_EQ(playOn.lineCount(), 2u);
    const std::vector<const Text*> pair{&resign, &playOn};
    EXPECT_TRUE(outlinesNeighbourButton(playOn, pair));
    EXPECT_FALSE(outlinesNeighbourButton(resign, pair));

    // This button sits one level deeper, in a box inside the dialog, and still counts as a
    // neighbour.
    Text& boxed = button(dialog.add("Box"), "Next");
    EXPECT_TRUE(outlinesNeighbourButton(playOn, std::vector<const Text*>{&boxed}));

    Node& grid = engine.scene().add("Grid");
    // Buttons in a grid are exempt, although these two differ in their number of lines just like
    // the pair in the dialog.
    grid.attach<GridLayout>(Vec2(200, 130));
    Text& cell = button(grid, "Bahasa Indonesia");
    const std::vector<const Text*> cells{&button(grid, "Dansk"), &cell};
    Text& elsewhere = button(engine.scene().add("Other").add("Dialog"), "OK");
    // It has the same words and size as the wrapped button, but no Button above it.
    Text& plain = dialog.add("Caption").setSize({200, 130}).attach<Text>("Spela vidare");
    plain.setWrap(true);
    ASSERT_EQ(cell.lineCount(), 2u);
    ASSERT_EQ(plain.lineCount(), 2u);
    EXPECT_FALSE(outlinesNeighbourButton(cell, cells)) << "cells of a list";
    EXPECT_FALSE(outlinesNeighbourButton(playOn, std::vector<const Text*>{&elsewhere}));
    EXPECT_FALSE(outlinesNeighbourButton(plain, pair)) << "no button's words";
}

TEST_F(TextTest, ArabicJoinsItsLettersAndPutsTheNumberOnTheLeft) {
    EXPECT_EQ(glyphAt(addText("المستوى 7"), 0), glyphAt(addText("7"), 0));
    // Joined letters take narrower forms, so three in a row must be clearly shorter than three
    // times the single one.
    EXPECT_LT(addText("سسس").preferredWidth(), 0.9f * 3 * addText("س").preferredWidth());
}

TEST_F(TextTest, TheLanguagePicksTheFormsOfHanCharacters) {
    Text& text = addText("直");
    // This label keeps its own language when the general one changes. The other was made before
    // the change and has to follow it.
    Text& fixed = addText("直").setLanguage("ja");
    setTextLanguage("zh-CN");
    EXPECT_NE(glyphAt(text, 0).index, glyphAt(fixed, 0).index);
    setTextLanguage("ja");
    EXPECT_EQ(glyphAt(text, 0), glyphAt(fixed, 0));
}

TEST_F(TextTest, DrawingThousandsOfGlyphsKeepsNoMemoryForThem) {
    setTextLanguage("zh-CN");
    const Glyph chinese = glyphAt(addText("直"), 0);
    // uordblks counts the bytes in use on the normal heap. Blocks that malloc maps separately are
    // not in it.
    const auto heapInUse = [] { return mallinfo2().uordblks; };
    const std::size_t before = heapInUse();
    // Each shape of the face, as a long session in every language would ask for it.
    for (std::uint32_t index = 1000; index < 9000; ++index) {
        const Glyph glyph{chinese.font, index};
        // Shapes without ink are skipped, and the result of rasterise() is dropped at once, so
        // nothing that is still in use afterwards belongs to this loop.
        if (glyph.box().width() > 0) {
            glyph.rasterise(8);
        }
    }
    // Their ink boxes are kept, some 50 bytes each.
    EXPECT_LT(heapInUse() - before, std::size_t{2} << 20);
}

TEST_F(TextTest, MarkupColoursItsSpanAndAnythingElseIsText) {
    Text& text = addText("a<color=#e0c23c>b</color>c").setColor(kBlack).setAlpha(0.5f);
    ASSERT_EQ(text.mesh().quadCount(), 3u);
    // The tag gives only the colour, and the alpha of 0.5 still comes from the label.
    EXPECT_EQ(text.mesh().quad(1)[0].color, Color::hex(0xE0C23C, 0.5f));
    EXPECT_EQ(text.mesh().quad(2)[0].color, text.color());
    // With markup off, the tags are drawn letter by letter. The string has no spaces and one byte
    // to a character, so its size equals the number of quads.
    EXPECT_EQ(text.setMarkup(false).mesh().quadCount(), text.text().size());

    // A colour that is too short, a tag that is not closed, an end without a beginning and a stray
    // sign are each shown as they are written.
    for (const std::string literal : {"<color=#12>x", "<color=#123456", "</color>", "a<b&c"}) {
        EXPECT_EQ(addText(literal).mesh().quadCount(), literal.size()) << literal;
    }
    // The byte FF is never valid in UTF-8. It takes one quad of its own, and the text after it is
    // still drawn.
    EXPECT_EQ(addText("a\xFFz").mesh().quadCount(), 3u);
}

} // namespace
} // namespace vialmix
