#include "platform.h"

#include <asio/error.hpp>
#include <asio/post.hpp>

#include <cstdio>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <io.h>
#include <malloc.h>
#include <windows.h>

#include <shellapi.h>

namespace vesk::core::platform {

namespace {

// Windows asks a console program to end with console control events, handled on a thread of the
// system's. One handler serves the whole run: until StopRequests exists it only notes the request.
std::mutex g_mutex;
std::function<void()> g_stop;
bool g_requested = false;

BOOL WINAPI onControlEvent(DWORD type) {
    switch (type) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        break;
    default:
        return FALSE;
    }
    {
        const std::lock_guard lock(g_mutex);
        if (g_stop)
            g_stop();
        else
            g_requested = true;
    }
    // After the last three the system ends the process as soon as the handler returns: it waits, so
    // the process ends by returning from main (exit status 0), or by the system after its grace time.
    if (type != CTRL_C_EVENT && type != CTRL_BREAK_EVENT)
        ::Sleep(30000);
    return TRUE;
}

std::string utf8(const wchar_t* text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return {};
    std::string out(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.pop_back(); // the terminating zero
    return out;
}

} // namespace

void prepareProcess() {
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

std::vector<std::string> commandLineArguments(int, char**) {
    std::vector<std::string> args;
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!wide)
        return args;
    for (int i = 1; i < count; ++i)
        args.push_back(utf8(wide[i]));
    ::LocalFree(wide);
    return args;
}

void claimListeningPort(asio::ip::tcp::acceptor& acceptor, std::error_code& ec) {
    acceptor.set_option(asio::detail::socket_option::boolean<SOL_SOCKET, SO_EXCLUSIVEADDRUSE>(true), ec);
}

void holdStopRequests() {
    ::SetConsoleCtrlHandler(onControlEvent, TRUE);
}

struct StopRequests::Impl {};

StopRequests::StopRequests(asio::io_context& context, std::function<void()> stop)
    : m_impl(std::make_unique<Impl>()) {
    holdStopRequests(); // once more is harmless: the handler is the same
    const std::lock_guard lock(g_mutex);
    g_stop = [&context, stop = std::move(stop)] { asio::post(context, stop); };
    if (std::exchange(g_requested, false))
        g_stop(); // a request held back since start-up
}

StopRequests::~StopRequests() {
    const std::lock_guard lock(g_mutex);
    g_stop = nullptr;
}

unsigned long raiseDescriptorLimit() {
    return 0; // sockets are handles, without a per-process limit to raise
}

bool outOfDescriptors(const std::error_code& ec) {
    return ec == asio::error::no_descriptors || ec == asio::error::no_buffer_space;
}

void returnFreeMemory() {
    ::_heapmin();
}

} // namespace vesk::core::platform
