#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/score_store.h"

namespace server {

// The embedded store: one SQLite file in WAL mode. Uploads go to a writer thread that
// commits whatever has queued up as one transaction, then answers each of them, so
// many uploads a second cost few commits and an answered upload is on disk. Reads use
// one connection per server thread.
std::unique_ptr<ScoreStore> OpenSqliteStore(const std::filesystem::path& file, std::string& error);

}  // namespace server
