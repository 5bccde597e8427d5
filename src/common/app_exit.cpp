#include "common/app_exit.h"

#include "common/global_data.h"

#include <QCoreApplication>
#include <QDebug>

#include <cstdlib>

namespace {
std::function<QCoro::Task<>()>& stopHook()
{
    static std::function<QCoro::Task<>()> hook;
    return hook;
}
std::function<void(int)>& processEnd()
{
    static std::function<void(int)> end = [](int code) {
        GlobalData::flush();
        std::exit(code);
    };
    return end;
}
} // namespace

namespace AppExit {
void setStopConnectedCore(std::function<QCoro::Task<>()> hook)
{
    stopHook() = std::move(hook);
}
void setProcessEnd(std::function<void(int)> end)
{
    processEnd() = std::move(end);
}
} // namespace AppExit

QCoro::Task<> exitApp()
{
    try {
        if (stopHook())
            co_await stopHook()();
    } catch (const std::exception& e) {
        qWarning() << "exitApp:" << e.what();
    }
    GlobalData::flush();
    processEnd()(0);
}
