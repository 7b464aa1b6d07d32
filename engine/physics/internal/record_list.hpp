#pragma once
// The physics world's records in the order they were made: walked every step without a tree's
// pointer chase, found by id, and removed in constant time (the slot empties; empty slots go at
// the next Compact, which the world calls where no walk is under way).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::physics_internal {

template <class Record>
class RecordList {
 public:
  class Iterator {
   public:
    Iterator(const std::vector<std::unique_ptr<Record>>& items, std::size_t at) : items_(&items), at_(at) { Skip(); }
    Record* operator*() const { return (*items_)[at_].get(); }
    Iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    bool operator!=(const Iterator& other) const { return at_ < other.at_; }

   private:
    void Skip() {
      while (at_ < items_->size() && !(*items_)[at_]) ++at_;
    }
    const std::vector<std::unique_ptr<Record>>* items_;
    std::size_t at_;
  };

  // Records made during a walk are not part of it.
  Iterator begin() const { return Iterator(items_, 0); }
  Iterator end() const { return Iterator(items_, items_.size()); }

  Record& Add(std::unique_ptr<Record> record) {
    record->slot = items_.size();
    byId_[record->id] = record.get();
    items_.push_back(std::move(record));
    return *items_.back();
  }
  // Frees the record.
  void Remove(Record& record) {
    byId_.erase(record.id);
    ++empty_;
    items_[record.slot].reset();
  }
  Record* Find(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
  }
  void Compact() {
    if (empty_ == 0) return;
    empty_ = 0;
    std::erase(items_, nullptr);
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->slot = i;
  }
  void Clear() {
    items_.clear();
    byId_.clear();
    empty_ = 0;
  }

 private:
  std::vector<std::unique_ptr<Record>> items_;  // in id order, nullptr in emptied slots
  std::unordered_map<std::uint64_t, Record*> byId_;
  std::size_t empty_ = 0;
};

}  // namespace engine::physics_internal
