// All 134 getters of S, 10,000 times each: in one language, and with the language changing between passes.
#include "l10n_getter_table.h"

#include "generated/intl/intl_default_locale.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {
void readAllGetters() {
    const S s = S::current();
    for (const SGetter& getter : kSGetters) {
        QString text = (s.*getter.read)();
        benchmark::DoNotOptimize(text);
    }
}

void BM_GettersOneLanguage(benchmark::State& state) {
    S::load(Locale(QStringLiteral("de")));
    for (auto _ : state)
        readAllGetters();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kSGetters.size()));
}
BENCHMARK(BM_GettersOneLanguage)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// A language change before every pass, as the language page does it (catalog registration,
// default locale and the toolkit's translator).
void BM_GettersAlternatingLoads(benchmark::State& state) {
    const Locale languages[] = {Locale(QStringLiteral("de")), Locale(QStringLiteral("fr"))};
    int pass = 0;
    for (auto _ : state) {
        S::load(languages[pass++ % 2]);
        readAllGetters();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kSGetters.size()));
}
BENCHMARK(BM_GettersAlternatingLoads)->Iterations(10000)->Unit(benchmark::kMicrosecond);

// Only the default message locale alternates: the lookup resolves the catalog again at each change.
void BM_GettersAlternatingLocale(benchmark::State& state) {
    S::load(Locale(QStringLiteral("de")));
    S::load(Locale(QStringLiteral("fr")));
    const QString locales[] = {QStringLiteral("de"), QStringLiteral("fr")};
    int pass = 0;
    for (auto _ : state) {
        Intl::setDefaultLocale(locales[pass++ % 2]);
        readAllGetters();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kSGetters.size()));
}
BENCHMARK(BM_GettersAlternatingLocale)->Iterations(10000)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // S::load installs the toolkit's translator into it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
