#include "tests/support/support.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace ov::test {

fs::path source_dir()
{
    return OV_SOURCE_DIR;
}

fs::path build_dir()
{
    return OV_BUILD_DIR;
}

fs::path product_dir()
{
    return build_dir() / "product";
}

fs::path tools_dir()
{
    return build_dir() / "tools";
}

TempDir::TempDir()
{
    std::string name = fs::temp_directory_path() / "ovtest-XXXXXX";
    if (!::mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    path_ = name;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

OwnHome::OwnHome()
{
    fs::permissions(folder_.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::create_directory(folder_ / "run");
    fs::permissions(folder_ / "run", fs::perms::owner_all);
}

fs::path TempDir::write(const fs::path& name, std::string_view content) const
{
    const fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << content << std::flush))
        throw std::runtime_error("cannot write " + file.string());
    return file;
}

ScopedEnv::ScopedEnv(std::string name, const std::string& value) : name_(std::move(name))
{
    if (const char* before = std::getenv(name_.c_str()))
        before_ = before;
    ::setenv(name_.c_str(), value.c_str(), 1);
}

ScopedEnv::~ScopedEnv()
{
    if (before_)
        ::setenv(name_.c_str(), before_->c_str(), 1);
    else
        ::unsetenv(name_.c_str());
}

ReservedPort::ReservedPort() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const int on = 1;
    if (socket_ < 0 || ::setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        const std::string reason = std::strerror(errno);
        if (socket_ >= 0)
            ::close(socket_);
        throw std::runtime_error("cannot reserve a loopback port: " + reason);
    }
    number_ = ntohs(address.sin_port);
}

ReservedPort::~ReservedPort()
{
    ::close(socket_);
}

void end_processes_in(const std::filesystem::path& data_root)
{
    const std::string mark = "ZEDIDIRI=" + data_root.string();
    eventually([&] {
        bool none_left = true;
        for (const auto& process : std::filesystem::directory_iterator("/proc")) {
            const int pid = std::atoi(process.path().filename().c_str());
            std::ifstream environment(process.path() / "environ");
            for (std::string entry; pid > 0 && std::getline(environment, entry, '\0');)
                if (entry == mark && ::kill(pid, SIGKILL) == 0)
                    none_left = false;
        }
        return none_left;
    });
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace ov::test
