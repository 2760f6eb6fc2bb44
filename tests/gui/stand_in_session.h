#pragma once
// A session that runs nothing, closed or not yet closed (until close()), for
// the registry and for a download whose old session is still closing.

#include "engine/download_session.h"

#include <atomic>

namespace zdm::test {

class StandInSession final : public DownloadSession {
public:
    explicit StandInSession(bool closed) : closed_(closed) {}
    void start() override {}
    Record tellStatus() const override { return {}; }
    void downloadPause() override {}
    void downloadUnpause() override {}
    void downloadStop() override {}
    void limitSpeed(int) override {}
    bool closeStatus() const override { return closed_.load(); }
    // The session closes now.
    void close() { closed_.store(true); }

private:
    std::atomic<bool> closed_;
};

}  // namespace zdm::test
