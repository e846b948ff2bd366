/*
 * Times the steps from a translation to a laid-out tip: building the markup, parsing it, parsing
 * with layout, and the same with plain text added. All of them work on one sample tip, so the
 * difference between two results shows roughly what the extra step costs.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/tooltip/fixed_font_metrics.h"
#include "presentation/translation_markup.h"
#include "tooltip/markup_parser.h"
#include "tooltip/markup_plain_text.h"
#include "tooltip/tip_layout.h"

namespace vokabix {
namespace {

// A typical tip: headword, five bulleted lines, the icon and the counter.
std::u16string TypicalMarkup() {
    return TranslationMarkup(u"turn off",
                             u"\u2022 выключать (свет, воду, газ)\r\n"
                             u"\u2022 выключить, закрыть (кран)\r\n"
                             u"\u2022 сворачивать (с дороги)\r\n"
                             u"\u2022 отталкивать, вызывать отвращение\r\n"
                             u"\u2022 увольнять (с работы)",
                             0x1A2B3C4Du, 2, 3);
}

StyleSheet TypicalStyles() {
    StyleSheet styles;
    styles.SetClass(u".word", u"font-size: 17px");
    styles.SetClass(u".value", u"font-size: 15px");
    styles.SetClass(u".count", u"font-size: 13px");
    return styles;
}

// Options not named here keep the defaults of LayoutOptions.
constexpr LayoutOptions kWorkArea{.maxWidth = 1920, .defaultFontSize = 12};

// Building is the thing measured here, so the markup is made anew in each pass; the other
// benchmarks make it once before their loop.
void BM_BuildMarkup(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(TypicalMarkup());
    }
}
BENCHMARK(BM_BuildMarkup);

void BM_Parse(benchmark::State& state) {
    const std::u16string markup = TypicalMarkup();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseMarkup(markup));
    }
}
BENCHMARK(BM_Parse);

// Each pass parses and lays out the typical tip, then hands the nodes to `after`.
template <typename After>
void ParseAndLayoutEachPass(benchmark::State& state, After after) {
    // Markup, styles and metrics are prepared outside the loop, so their construction does not
    // count towards the time.
    const std::u16string markup = TypicalMarkup();
    const StyleSheet styles = TypicalStyles();
    FixedFontMetrics metrics;
    for (auto _ : state) {
        // The nodes live for one pass, so freeing them is part of the measured time as well as
        // creating them.
        const std::vector<MarkupNode> nodes = ParseMarkup(markup);
        benchmark::DoNotOptimize(LayoutMarkup(nodes, styles, metrics, kWorkArea));
        after(nodes);
    }
}

// The callback is a template parameter, so this empty one can be inlined away and leaves just
// parsing and layout.
void BM_ParseAndLayout(benchmark::State& state) {
    ParseAndLayoutEachPass(state, [](const std::vector<MarkupNode>&) {});
}
BENCHMARK(BM_ParseAndLayout);

// What showing costs besides painting: parse, lay out, and the window's plain text.
void BM_ParseLayoutAndPlainText(benchmark::State& state) {
    ParseAndLayoutEachPass(state, [](const std::vector<MarkupNode>& nodes) {
        benchmark::DoNotOptimize(PlainText(nodes));
    });
}
BENCHMARK(BM_ParseLayoutAndPlainText);

}  // namespace
}  // namespace vokabix

BENCHMARK_MAIN();
