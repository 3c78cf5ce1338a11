// A start of a program decides under the instance lock whether it is the instance; a later
// start raises the holder's main window through the holder's socket.
#include <chrono>
#include <thread>

#include "instance/instance_dir.h"
#include "instance/instance_lock.h"
#include "instance/instance_protocol.h"
#include "platform/instance.h"

namespace platform::instance {
namespace {

constexpr int kAskTimeoutMs = 3000;
constexpr auto kRetry = std::chrono::milliseconds(50);

}  // namespace

Start StartSingleInstance(int waitMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    Request raise;
    raise.op = Op::Raise;
    for (;;) {
        const InstanceClaim claim = ClaimInstance();
        if (claim.state != ClaimState::Other) {
            return {StartResult::Alone, 0};
        }
        // The holder answers once it has shown its main window; till then there is no socket,
        // or it answers None.
        if (claim.holder > 0) {
            std::optional<Reply> reply =
                Ask(SocketPath(claim.directory, claim.holder), raise, kAskTimeoutMs);
            if (reply && reply->status == Status::Ok) {
                return {StartResult::HandedOver, claim.holder};
            }
        }
        if (std::chrono::steady_clock::now() >= end) {
            return {StartResult::NoAnswer, claim.holder};
        }
        std::this_thread::sleep_for(kRetry);
    }
}

}  // namespace platform::instance
