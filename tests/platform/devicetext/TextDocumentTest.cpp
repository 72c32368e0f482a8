/*
 * Checks the text behind an input field: what typing may add, what erasing takes away and how an
 * unfinished composition is shown.
 */
#include <gtest/gtest.h>

#include "platform/devicetext/TextBoundaries.h"
#include "platform/devicetext/TextDocument.h"

namespace fennimar {
namespace {

TEST(TextDocument, TypingObeysTheRestrictionAndTheLimitInCharacters) {
    TextDocument name(TextDocument::Lines::ONE);
    name.setRestriction("a-zé -");
    name.setMaxChars(6);

    // The line break becomes one space, R and 1 are refused, and the limit of six is reached after
    // the next a.
    name.insert("Ré-\r\n1séances");
    EXPECT_EQ(name.text(), "é- séa");

    // Offsets are bytes, so 0 to 2 is the é alone.
    name.select(0, 2);
    name.insert("9");
    EXPECT_EQ(name.selectedText(), "é");
    // Replacing the é frees one place, which x takes.
    name.insert("xyz");
    EXPECT_EQ(name.text(), "x- séa");

    // Text that is set, not typed, may exceed the limit.
    name.setText("Longer than six");
    name.insert("a");
    EXPECT_EQ(name.text(), "Longer than six");
}

TEST(TextDocument, ErasingTakesWholeCharacters) {
    TextDocument document(TextDocument::Lines::MANY);
    document.insert("a\r\ne\u0301👩‍👩‍👧");

    // The fifth erasure finds nothing left and changes nothing.
    for (const char* left : {"a\ne\u0301", "a\n", "a", "", ""}) {
        document.eraseTowards(boundaryBefore(document.text(), document.caret(), TextBoundary::CHARACTER));
        EXPECT_EQ(document.text(), left);
    }
}

TEST(TextDocument, ACompositionShowsAtTheCaretUntilItIsCommitted) {
    TextDocument document(TextDocument::Lines::ONE);
    document.setText("ab");
    document.moveCaret(1);

    document.setComposition("ni");
    EXPECT_EQ(document.text(), "ab");
    EXPECT_EQ(document.shownText().text, "anib");

    document.insert("你");
    EXPECT_EQ(document.shownText().text, "a你b");
}

} // namespace
} // namespace fennimar
