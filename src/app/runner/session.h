#pragma once
// One run of the game: the settings store, the behaviour registry, the engine and the trace.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/runner/options.h"
#include "app/runner/trace_output.h"
#include "platform/engine.h"

namespace mk {

class Session {
  public:
    // `data_dir` is where the settings store lives; `content_roots` are searched in order.
    Session(const Options& options, const std::filesystem::path& data_dir,
            std::vector<std::filesystem::path> content_roots);
    ~Session();

    Engine& engine() { return *engine_; }
    SettingsStore& store() { return *store_; }
    const Options& options() const { return options_; }
    void start() { engine_->load_scene_now(options_.first_scene); }

  private:
    Options options_;
    std::unique_ptr<SettingsStore> store_;
    BehaviourRegistry registry_;
    std::unique_ptr<Engine> engine_;
    std::FILE* trace_file_ = nullptr;
    std::shared_ptr<TraceOutput> trace_out_;
};

// The content folders: --content first, then the checked-in content and the built sounds.
std::vector<std::filesystem::path> content_roots(const Options& options);

}  // namespace mk
