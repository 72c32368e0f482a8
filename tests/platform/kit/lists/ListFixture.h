#pragma once

#include "platform/display/Quad.h"
#include "platform/kit/lists/ListBase.h"
#include "tests/support/PlatformTest.h"

namespace fennimar {

/// Rows whose texts need no font, in lists that stand in the stage's top left corner.
class ListFixture : public PlatformTest {
protected:
    static constexpr double LETTER = 5;
    static constexpr double LINE = 10;
    static constexpr double ROW = 20;
    static constexpr Size VIEW{200, 100};

    class BlockText : public TextRenderer {
    public:
        double baseline() const override { return LINE; }
        std::string shownText() const override { return text().value_or(""); }

    protected:
        Size measure() override { return {LETTER * static_cast<double>(shownText().size()), LINE}; }
    };

    ListFixture() {
        setDefaultTextRendererFactory([] { return make<BlockText>(); });
    }

    /// "item0", "item1" and so on.
    static std::vector<std::string> labels(int count) {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i) texts.push_back("item" + std::to_string(i));
        return texts;
    }

    /// Its rows are `ROW` high unless their content is higher.
    template <class List = ListBase, class Row = ItemRenderer>
    List& showList(int count, const std::function<void(Row&)>& setUp = nullptr) {
        auto list = stage().addChild(make<List>());
        list->setSize(VIEW);
        list->setItemRendererFactory([setUp] {
            auto row = make<Row>();
            row->setMinHeight(ROW);
            if (setUp) setUp(*row);
            return row;
        });
        list->dataProvider().setLabels(labels(count));
        return *list;
    }

    /// Counts the event from now on.
    template <class Payload>
    const int& tally(Object& source, const Event<Payload>& event) {
        int& count = _tallies.emplace_back();
        stage().listen(source, event, [&count] { ++count; });
        return count;
    }

private:
    std::deque<int> _tallies;
};

} // namespace fennimar
