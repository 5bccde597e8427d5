/*
 * Dispatches the vesk_core command line. run reads a JSON configuration, opens its listeners
 * through CoreRuntime and then runs the core. rule-set compile encodes a source rule set into a
 * binary file, and rule-set check loads a binary file and prints how many entries of each kind it
 * holds. runCommandLine prepares the process, takes the arguments as UTF-8 strings from platform
 * and picks the command from its leading words. Every path returns an ExitStatus value, and
 * messages go to stderr with a "vesk_core:" prefix through fail.
 */
#include "cli.h"

#include "core_config.h"
#include "core_runtime.h"
#include "platform.h"
#include "rule_set.h"
#include "utf8_path.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace vesk::core {

namespace {

constexpr const char* usage = "usage:\n"
                              "  vesk_core run -c <config.json> [-D <directory>] [--debug]\n"
                              "  vesk_core rule-set compile <source.json> <output.srs>\n"
                              "  vesk_core rule-set check <file.srs>\n";

void fail(const std::string& line) {
    std::fprintf(stderr, "vesk_core: %s\n", line.c_str());
}

// Options may come in any order, and a repeated -c or -D replaces the earlier value. The order of
// steps is reading the configuration, printing warnings, raising the descriptor limit, listening
// (exitBusy on ResourceError) and only then running.
int run(const std::vector<std::string_view>& args) {
    // A stop request during start-up is served once the core runs, rather than ending it half-way.
    platform::holdStopRequests();
    std::filesystem::path configPath, directory;
    bool debug = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A trailing "-c" with no value fails the i + 1 test and is reported as an unexpected
        // argument.
        if ((args[i] == "-c" || args[i] == "-D") && i + 1 < args.size()) {
            auto& target = args[i] == "-c" ? configPath : directory;
            target = pathFromUtf8(args[++i]);
        } else if (args[i] == "--debug") {
            debug = true;
        } else {
            fail("unexpected argument \"" + std::string(args[i]) + "\"");
            std::fputs(usage, stderr);
            return exitUsage;
        }
    }
    if (configPath.empty()) {
        fail("run needs -c <config.json>");
        return exitUsage;
    }
    std::error_code ec;
    // The error_code form does not throw, and a path that cannot be checked counts as missing.
    if (!directory.empty() && !std::filesystem::is_directory(directory, ec)) {
        fail("directory " + utf8Text(directory) + " does not exist");
        return exitConfig;
    }
    CoreConfig config;
    try {
        const std::string text = readWholeFile(configPath);
        // Relative paths inside the configuration resolve against -D, or against the working
        // directory when -D is not given.
        config = parseConfigText(text, directory.empty() ? std::filesystem::current_path() : directory);
    } catch (const ConfigError& e) {
        fail("configuration " + utf8Text(configPath) + ": " + e.what());
        return exitConfig;
    } catch (const std::exception& e) {
        fail(std::string("configuration: ") + e.what());
        return exitConfig;
    }
    for (const auto& warning : config.warnings)
        fail("warning: " + warning);

    platform::raiseDescriptorLimit();
    CoreRuntime core(std::move(config), debug);
    try {
        core.listen();
    } catch (const ResourceError& e) {
        fail(e.what());
        return exitBusy;
    }
    // The start line is flushed at once so a process reading stdout through a pipe sees it without
    // waiting for a buffer to fill.
    core.run([&core] {
        std::printf("%s\n", core.startLine().c_str());
        std::fflush(stdout);
    });
    return exitOk;
}

int compile(std::string_view source, std::string_view output) {
    try {
        const RuleSet set = RuleSet::loadSourceFile(pathFromUtf8(source));
        const std::string bytes = set.encode();
        // Written beside the target and renamed, so a failed build never leaves half a file.
        const std::filesystem::path target = pathFromUtf8(output);
        // The temporary name is the output name plus ".tmp", so it lies in the same folder as the
        // target.
        const std::filesystem::path temporary = pathFromUtf8(std::string(output) + ".tmp");
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            // A stream that failed to open has its fail state set, so this one test also covers an
            // unopened file as well as a failed write.
            if (!out.flush()) {
                fail("cannot write " + utf8Text(temporary));
                return exitConfig;
            }
        }
        std::error_code ec;
        std::filesystem::rename(temporary, target, ec);
        if (ec) {
            fail("cannot write " + utf8Text(target) + ": " + ec.message());
            return exitConfig;
        }
    } catch (const RuleSetError& e) {
        fail(std::string(source) + ": " + e.what());
        return exitConfig;
    }
    return exitOk;
}

int check(std::string_view file) {
    try {
        const auto c = RuleSet::loadFile(pathFromUtf8(file)).counts();
        // The version printed is the class constant RuleSet::formatVersion, not a field taken from
        // the checked file.
        std::printf("%s: rule set version %u: %zu domains, %zu suffixes, %zu keywords, %zu address ranges\n",
                    std::string(file).c_str(), unsigned(RuleSet::formatVersion), c.domains, c.suffixes,
                    c.keywords, c.ranges);
    } catch (const RuleSetError& e) {
        fail(std::string(file) + ": " + e.what());
        return exitConfig;
    }
    return exitOk;
}

} // namespace

// "run" passes all remaining arguments on, while the rule-set commands need exactly their argument
// count. The string_views point into utf8Args, which outlives every command call. An empty command
// line prints the usage and returns exitUsage.
int runCommandLine(int argc, char** argv) {
    platform::prepareProcess();
    const std::vector<std::string> utf8Args = platform::commandLineArguments(argc, argv);
    const std::vector<std::string_view> args(utf8Args.begin(), utf8Args.end());
    if (!args.empty() && args[0] == "run")
        return run({args.begin() + 1, args.end()});
    if (args.size() == 4 && args[0] == "rule-set" && args[1] == "compile")
        return compile(args[2], args[3]);
    if (args.size() == 3 && args[0] == "rule-set" && args[1] == "check")
        return check(args[2]);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::fputs(usage, stdout);
        return exitOk;
    }
    std::fputs(usage, stderr);
    return exitUsage;
}

} // namespace vesk::core
