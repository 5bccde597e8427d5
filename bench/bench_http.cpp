// Decryption of line configurations, the per-call headers, and one backend call on loopback.
#include "common/app_config.h"
#include "common/const.h"
#include "common/global_data.h"
#include "http/app_api.h"
#include "support/await_task.h"
#include "support/scripted_http_server.h"
#include "utils/encrypt_utils.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <openssl/evp.h>

#include <benchmark/benchmark.h>

namespace {

// Set by main before any benchmark runs; the benchmarks write the key, IV and API base through it.
AppConfig* g_config = nullptr; // main's

// Both are 16 bytes, the key and block size AES-128-CBC needs.
const QByteArray kKey = "BenchKey16chars!";
const QByteArray kIv = "BenchIv-16-chars";

// Encrypts with AES-128-CBC and OpenSSL's default PKCS#7 padding, then encodes as Base64; the
// buffer has one block to spare for the padding, so 1,024 plain bytes give 1,040 cipher bytes.
QString encrypt(const QByteArray& plain) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    QByteArray out(plain.size() + 16, Qt::Uninitialized);
    int n = 0, tail = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr,
                       reinterpret_cast<const unsigned char*>(kKey.constData()),
                       reinterpret_cast<const unsigned char*>(kIv.constData()));
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                      reinterpret_cast<const unsigned char*>(plain.constData()),
                      static_cast<int>(plain.size()));
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    // Cuts the buffer to what the update and final steps wrote, n plus tail.
    out.truncate(n + tail);
    return QString::fromLatin1(out.toBase64());
}

void BM_AesDecrypt(benchmark::State& state) {
    // The same key and IV go into the configuration that aesDecrypt reads them from.
    g_config->setValue(QStringLiteral("aes/key"), QString::fromLatin1(kKey));
    g_config->setValue(QStringLiteral("aes/iv"), QString::fromLatin1(kIv));
    // Whole entries are appended until the argument is reached, so the text slightly exceeds it;
    // the tag "Zürich" puts non-ASCII UTF-8 into the text.
    QByteArray plain = R"({"outbounds":[)";
    while (plain.size() < state.range(0))
        plain += R"({"type":"socks","server":"127.0.0.1","server_port":1081,"tag":"Zürich"},)";
    plain += "{}]}";
    const QString cipher = encrypt(plain);
    for (auto _ : state) {
        QString text = EncryptUtils::aesDecrypt(cipher);
        benchmark::DoNotOptimize(text);
    }
    // Bytes per second are counted on the plaintext size, not on the Base64 input.
    state.SetBytesProcessed(state.iterations() * plain.size());
}
BENCHMARK(BM_AesDecrypt)->Arg(1 << 10)->Arg(16 << 10)->Arg(256 << 10);

// A 64-character token and device fields, one of them non-ASCII, set once; each iteration only
// builds the headers.
void BM_BuildHeaders(benchmark::State& state) {
    AppData& data = GlobalData::appData();
    data.token = QString(64, QLatin1Char('a'));
    data.userDevice.uuid = QStringLiteral("5b0c3c56-8f0e-4a59-9d35-9b1f0c1f6a11");
    data.userDevice.model = QStringLiteral("Desktop");
    data.userDevice.city = QStringLiteral("Zürich");
    for (auto _ : state) {
        auto headers = AppHttp::buildHeaders();
        benchmark::DoNotOptimize(headers);
    }
}
BENCHMARK(BM_BuildHeaders);

// One POST through AppHttp to a loopback server answering a line list of `range` lines.
void BM_LineListCall(benchmark::State& state) {
    // The server answers every request with the fallback response, a line list of `range` lines
    // with code 0.
    ScriptedHttpServer server;
    Json list = Json::array();
    for (int i = 0; i < state.range(0); ++i)
        list.push_back({{"id", i}, {"name", "Line " + std::to_string(i)}, {"area", "us"}, {"level", 1}});
    const Json answer{{"code", 0}, {"msg", ""}, {"data", {{"list", list}}}};
    server.setFallback(ScriptedResponse::json(200, QByteArray::fromStdString(answer.dump())));
    g_config->setValue(QStringLiteral("api/base"), server.base());
    // Constructed after api/base is set above.
    AppHttp http; // reads the base address above at its first use
    AppApi api(http);
    for (auto _ : state) {
        VpnLineList lines = awaitTask(api.getLineList(Json::object()));
        benchmark::DoNotOptimize(lines);
    }
    // Each item is one whole call, so items per second is calls per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LineListCall)->Arg(10)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace

// Paths, AppConfig, GlobalData and AppHttp are created before the benchmarks and live until main
// returns.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("vesk.*.info=false"));
    QStandardPaths::setTestModeEnabled(true);
    Paths paths;
    AppConfig config;
    g_config = &config;
    GlobalData record; // the token in memory only
    AppHttp http;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
