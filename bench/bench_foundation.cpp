// From-JSON of a large line list, and saving a record that holds many lines.
#include "common/const.h"
#include "common/global_data.h"
#include "common/preference_store.h"
#include "generated/json/base/json_payload.h"
#include "platform/credential_store.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

Json linePayload(int n) {
    Json list = Json::array();
    for (int i = 0; i < n; ++i)
        list.push_back({{"id", i},
                        {"name", "Line " + std::to_string(i)},
                        {"connAddress", "127.0.0.1"},
                        {"connPort", 1080 + i % 100},
                        {"area", i % 7 == 0 ? "auto" : "us"},
                        {"desc", "fast"},
                        {"level", i % 4},
                        {"pingValue", 10000},
                        {"type", i % 3}});
    return Json{{"list", list}};
}

void BM_VpnLineListFromJson(benchmark::State& state) {
    // The text is made once outside the loop, so each iteration times parsing plus the conversion
    // to VpnLineList only.
    const std::string text = linePayload(static_cast<int>(state.range(0))).dump();
    for (auto _ : state) {
        const Json doc = Json::parse(text);
        auto lines = JsonConvert::fromJsonAsT<VpnLineList>(doc);
        benchmark::DoNotOptimize(lines);
    }
    // Reports lines per second: iterations times the argument, 10,000 lines each.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_VpnLineListFromJson)->Arg(10000)->Unit(benchmark::kMillisecond);

// A credential store that reads back an empty token with success and accepts every write, so the
// record can be saved without a real store.
class NoStore final : public CredentialStore {
public:
    QCoro::Task<ReadResult> readToken() override { co_return ReadResult{true, {}}; }
    QCoro::Task<bool> writeToken(QString) override { co_return true; }
};
NoStore g_noStore;

// The whole save: record to JSON text, then the atomic file write.
void BM_SaveAppData(benchmark::State& state) {
    // Standard paths in test mode keep the saved record out of the user's own locations.
    QStandardPaths::setTestModeEnabled(true);
    Paths paths;
    GlobalData record(&g_noStore);
    QCoro::waitFor(GlobalData::init());
    // The 1,000 lines are set once; every iteration saves the same record.
    GlobalData::appData().lineList =
        VpnLineList::fromJson(linePayload(static_cast<int>(state.range(0)))).list;
    for (auto _ : state) {
        GlobalData::saveAppData();
        // flush() runs inside the timed span, so the file write is part of each figure.
        GlobalData::flush();
    }
}
BENCHMARK(BM_SaveAppData)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
