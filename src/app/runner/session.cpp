#include "app/runner/session.h"

#include <iostream>

#include "game/cosmetics.h"
#include "platform/durable_file.h"
#include "registry/registry.h"

namespace mk {

std::vector<std::filesystem::path> content_roots(const Options& options) {
    std::vector<std::filesystem::path> roots;
    for (const auto& c : options.content) roots.emplace_back(c);
#ifdef MK_SOURCE_CONTENT
    roots.emplace_back(MK_SOURCE_CONTENT);
#endif
#ifdef MK_BUILD_CONTENT
    roots.emplace_back(MK_BUILD_CONTENT);
#endif
    return roots;
}

Session::Session(const Options& options, const std::filesystem::path& data_dir,
                 std::vector<std::filesystem::path> roots)
    : options_(options) {
    // Warnings raised while the store opens are traced once the trace is up.
    std::vector<std::string> early_warnings;
    store_ =
        std::make_unique<SettingsStore>(data_dir, [&](const std::string& w) { early_warnings.push_back(w); });
    register_game_behaviours(registry_);
    engine_ = std::make_unique<Engine>(EngineOptions{std::move(roots), options.seed}, registry_, *store_);
    // The house adverts show only what the child can make now; the engine knows no cosmetics.
    engine_->ads().set_promotions(promotions());

    if (options.trace) {
        std::FILE* out = stdout;
        if (*options.trace != "-") {
            trace_file_ = std::fopen(options.trace->c_str(), "w");
            if (!trace_file_)
                throw std::runtime_error("cannot write the trace file '" + *options.trace + "'");
            out = trace_file_;
        }
        auto write = [out](const std::string& line) {
            std::fputs(line.c_str(), out);
            std::fputc('\n', out);
        };
        trace_out_ = std::make_shared<TraceOutput>(write, durable_writes_pending);
        engine_->trace().set_sink([out = trace_out_](const std::string& line) { out->line(line); });
        on_durable_writes_done([out = std::weak_ptr(trace_out_)] {
            if (auto o = out.lock()) o->release();
        });
    }
    engine_->set_error_sink([](const std::string& e) { std::cerr << "makeup_kitchen: " << e << "\n"; });
    for (const auto& w : early_warnings) engine_->warn(w);
    // From here on the store speaks through the engine: stderr and a trace warning.
    store_->set_warning_sink([engine = engine_.get()](const std::string& w) { engine->warn(w); });
}

Session::~Session() {
    store_->set_warning_sink({});
    engine_.reset();
    wait_for_durable_writes();  // what the game saved is on disk when it ends
    if (trace_out_) {
        on_durable_writes_done({});
        trace_out_->release();
    }
    if (trace_file_) std::fclose(trace_file_);
    std::fflush(stdout);
}

}  // namespace mk
