/*
 * Checks how parseMarkup splits tagged text into plain text and styled runs, and how it treats
 * input that only resembles markup.
 */
#include <gtest/gtest.h>

#include "platform/devicetext/Markup.h"

namespace fennimar {
namespace {

TEST(Markup, NestedTagsStyleTheirOwnStretchOfTheText) {
    const StyledText line = parseMarkup(
        "<font color='#1c8bff'>Zoë</font> <FONT COLOR=\"#ff0000\">see <u><b>"
        "<a href='https://example.org/?a=1&amp;b=\">\"'>this</a></b></u></font>!");

    EXPECT_EQ(line.text, "Zoë see this!");
    // Runs count bytes and exclude their end: the ë takes two, so Zoë is 0 to 4, and the unstyled
    // space at 4 has no run.
    const std::vector<TextRun> runs{
        {0, 4, {.color = 0x1C8BFF}},
        {5, 9, {.color = 0xFF0000}},
        {9, 13, {.color = 0xFF0000, .bold = true, .underline = true, .link = "https://example.org/?a=1&b=\">\""}}};
    EXPECT_EQ(line.runs, runs);
}

TEST(Markup, WhatIsNotMarkupStandsForItself) {
    // Entities are decoded once, so an escaped ampersand before lt; does not become a bracket.
    // References to impossible characters stay as written, and a tag that is never closed is
    // shown.
    const std::pair<const char*, const char*> cases[]{
        {"&lt;b&gt;&amp;lt;&quot;&#39;&#92;&#x1F600;", "<b>&lt;\"'\\😀"},
        {"1 < 2 > 0 & so; <3", "1 < 2 > 0 & so; <3"},
        {"&#0;&#xD800;&#9999999;&bogus;&", "&#0;&#xD800;&#9999999;&bogus;&"},
        {"a<br>b<br/>c", "a\nb\nc"},
        {"<span size='900000'>big</span></b>", "big"},
        {"<b <b>x<a href='never closed>y", "<b x<a href='never closed>y"},
        {"<a = =>x<", "x<"},
    };
    for (const auto& [markup, shown] : cases) EXPECT_EQ(parseMarkup(markup).text, shown);
}

TEST(Markup, AColourThatIsNoNumberIsBlack) {
    EXPECT_EQ(parseMarkup("<font color='#ffzzff'>x</font>").runs.at(0).style.color, 0x000000u);
}

} // namespace
} // namespace fennimar
