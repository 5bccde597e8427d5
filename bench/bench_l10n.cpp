// All 134 getters of S, 10,000 times each: in one language, and with the language changing between passes.
#include "l10n_getter_table.h"

#include "generated/intl/intl_default_locale.h"
#include "model/user_data.h"
#include "utils/expire_time_text.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <unicode/dtptngen.h>

#include <memory>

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

// The home page's expiry line ("yMd" and "Hm" in the current locale), as each refresh asks for it.
void BM_ExpireTime(benchmark::State& state) {
    const QString locales[] = {QStringLiteral("en"), QStringLiteral("ar"), QStringLiteral("fa"),
                               QStringLiteral("ja")};
    const QString& locale = locales[state.range(0)];
    S::load(Locale(locale));
    UserData user;
    user.level = 1;
    user.expireTime = 1800000000000;
    for (auto _ : state) {
        QString text = expireTimeText(user);
        benchmark::DoNotOptimize(text);
    }
    state.SetLabel(locale.toStdString());
}
BENCHMARK(BM_ExpireTime)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// What every expiry line paid twice before the patterns were kept: a fresh pattern generator.
void BM_PatternGeneratorCreation(benchmark::State& state) {
    const icu::Locale locale("ar@calendar=gregorian");
    for (auto _ : state) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::DateTimePatternGenerator> gen(
            icu::DateTimePatternGenerator::createInstance(locale, status));
        benchmark::DoNotOptimize(gen.get());
    }
}
BENCHMARK(BM_PatternGeneratorCreation)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // S::load installs the toolkit's translator into it
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
