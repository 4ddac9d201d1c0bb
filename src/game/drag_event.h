#pragma once
// The events every drag component of the game raises (the making scenes' and the plain ones).
#include <functional>
#include <utility>
#include <vector>

namespace mk {

// Events without arguments; handlers combine into one list. Nothing in the game listens yet.
class DragEvent {
  public:
    int add(std::function<void()> handler) {
        handlers_.push_back({next_id_, std::move(handler)});
        return next_id_++;
    }
    void remove(int id) {
        std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
    }
    void raise() const {
        for (const auto& [id, h] : handlers_) h();
    }

  private:
    std::vector<std::pair<int, std::function<void()>>> handlers_;
    int next_id_ = 1;
};

}  // namespace mk
