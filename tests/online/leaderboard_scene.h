/*
 * Gives the leaderboard tests a running scene and a local server to talk to. The components send
 * their requests as the runtime's frames run, the server notes each path, and its handler answers
 * with the board and status the test has set. Tests hand in names, records and boards, then run
 * frames until a path or a counter shows the result. Settings and preferences are shared by the
 * whole process, so the destructor resets them.
 */
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "game/game.h"
#include "online/display_highscores.h"
#include "online/high_score_que.h"
#include "online/high_scores.h"
#include "online/leaderboard_settings.h"
#include "platform/preferences.h"
#include "platform/runtime.h"
#include "support/web_test_server.h"

// The three leaderboard components on one object with ten label rows, talking to a
// test server that records what it is sent and answers downloads with `board`.
template <class Base = testing::Test>
class LeaderboardScene : public Base {
 protected:
  LeaderboardScene() {
    // The members are constructed before this body runs, so the server's address is known here.
    // The settings go in before the components are added, so these can read them at any point of
    // their start.
    online::LeaderboardSettings settings;
    settings.baseUrl = server.BaseUrl();
    settings.writeCode = "W";
    settings.readCode = "r";
    online::LeaderboardSettings::Use(settings);
    platform::GameObject& object = runtime.scene().CreateObject("Highscores");
    scores = &object.AddComponent<online::HighScores>();
    queue = &object.AddComponent<online::HighScoreQue>();
    display = &object.AddComponent<online::DisplayHighscores>();
    scores->myDisplay = display;
    for (int i = 0; i < 10; ++i) {
      auto& labels = runtime.scene().CreateObject("row");
      display->rNames.emplace_back(&labels.AddComponent<platform::Label>());
      display->rScores.emplace_back(&labels.AddComponent<platform::Label>());
    }
  }
  ~LeaderboardScene() override {
    // Opens the gate first: a handler still waiting there could never return, and the server is
    // destroyed only after this body.
    ReleaseAnswers();
    platform::Preferences::Use(nullptr);
    online::LeaderboardSettings::Use({});
  }

  void SetName(const std::string& name) {
    platform::Preferences::SetString(game::Game::PLAYER_NAME, name);
  }
  // A new record, as the flow controller hands it over.
  void Record(int level) {
    // CheckQue takes no argument and works on the level set just before it.
    queue->levelToBeUploaded = level;
    queue->CheckQue();
  }
  std::vector<std::string> Uploads() const {
    std::vector<std::string> uploads;
    // Uploads and downloads share one list of targets; the add segment tells them apart.
    for (const std::string& target : server.Targets())
      if (target.find("/add/") != std::string::npos) uploads.push_back(target);
    return uploads;
  }
  // Waits for at least this many uploads, so a test that needs an exact number compares the list
  // afterwards.
  bool WaitForUploads(std::size_t count) {
    return testing_support::RunFramesUntil(runtime, [&] { return Uploads().size() >= count; });
  }
  std::string NameText(int row) const { return display->rNames[row]->text; }
  std::string ScoreText(int row) const { return display->rScores[row]->text; }

  // While held, the server keeps every answer back, so a test sees the frames before one
  // can arrive however fast the loopback is.
  void HoldAnswers() {
    std::lock_guard lock(gateMutex);
    held = true;
  }
  void ReleaseAnswers() {
    {
      std::lock_guard lock(gateMutex);
      held = false;
    }
    // Several requests may be waiting at the gate, and the lock is already released so they can go
    // on at once.
    gateOpened.notify_all();
  }

  void SetBoard(std::string text) {
    std::lock_guard lock(boardMutex);
    board = std::move(text);
  }

  // The gate, the board and the status are declared before the server, so they exist before its
  // first request and outlive its handler. The runtime comes after it and is therefore destroyed
  // while the server still stands.
  std::mutex gateMutex;
  std::condition_variable gateOpened;
  bool held = false;
  std::mutex boardMutex;
  std::string board = "Ann|30|1\nBob|20|2\nCyd|10|3\n";
  // Tests set this without a lock while the handler reads it on the server's side, hence the
  // atomic.
  std::atomic<int> status = 200;
  testing_support::WebTestServer server{
      [this](const httplib::Request&, httplib::Response& response) {
        {
          // The wait has a scope of its own, so the gate is free again before the board is locked.
          std::unique_lock gate(gateMutex);
          gateOpened.wait(gate, [this] { return !held; });
        }
        std::lock_guard lock(boardMutex);
        if (status == 200)
          response.set_content(board, "text/plain");
        else
          response.status = status;
      }};
  platform::Runtime runtime;
  online::HighScores* scores = nullptr;
  online::HighScoreQue* queue = nullptr;
  online::DisplayHighscores* display = nullptr;
};
