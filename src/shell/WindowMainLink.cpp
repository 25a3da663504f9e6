#include "shell/WindowMainLink.h"

#include <atomic>

namespace Shell {
namespace {
IWindowMain silentLink;
std::atomic<IWindowMain*> installed{nullptr};
} // namespace

IWindowMain& WindowMain()
{
    IWindowMain* link = installed.load();
    return link ? *link : silentLink;
}

void SetWindowMain(IWindowMain* link)
{
    installed.store(link);
}

} // namespace Shell
