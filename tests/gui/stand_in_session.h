#pragma once
// A session that runs nothing, closed or not yet closed, for the registry
// and for a download whose old session is still closing.

#include "engine/download_session.h"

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
    bool closeStatus() const override { return closed_; }

private:
    const bool closed_;
};

}  // namespace zdm::test
