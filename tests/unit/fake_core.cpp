// A stand-in for the core in the client's tests: records its command line, writes what its
// configuration asks on standard output and error, then stays alive until killed (or exits).
//
// Configuration: {"fake": {"argsFile": path, "stdout": [texts], "stderr": [texts], "exit": bool}}.
// Each text is written and flushed, and the next waits until the reader has drained the pipe, so
// every text reaches the client as a read of its own.
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

void waitDrained(int fd) {
    for (int i = 0; i < 1000; ++i) {
        int pending = 0;
        if (::ioctl(fd, FIONREAD, &pending) != 0 || pending == 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The reader has taken the bytes; give it a moment to finish handling that read.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

void writeAll(int fd, const nlohmann::json& texts) {
    if (!texts.is_array())
        return;
    for (const auto& t : texts) {
        const std::string s = t.get<std::string>();
        [[maybe_unused]] const auto n = ::write(fd, s.data(), s.size());
        waitDrained(fd);
    }
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string configPath;
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "-c")
            configPath = args[i + 1];
    }
    nlohmann::json config;
    std::ifstream in(configPath);
    if (!in || !(config = nlohmann::json::parse(in, nullptr, false)).is_object()) {
        std::fprintf(stderr, "fake core: cannot read %s\n", configPath.c_str());
        return 1;
    }
    const nlohmann::json fake = config.value("fake", nlohmann::json::object());

    if (fake.contains("argsFile")) {
        const std::string path = fake["argsFile"].get<std::string>();
        {
            std::ofstream out(path + ".tmp");
            out << "pid " << ::getpid() << "\n";
            for (const auto& a : args)
                out << a << "\n";
        }
        std::rename((path + ".tmp").c_str(), path.c_str());
    }

    writeAll(STDOUT_FILENO, fake.value("stdout", nlohmann::json::array()));
    writeAll(STDERR_FILENO, fake.value("stderr", nlohmann::json::array()));
    if (fake.value("exit", false))
        return 0;
    for (;;)
        ::pause();
}
