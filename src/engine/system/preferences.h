#pragma once

#include <string>
#include <string_view>

/// Small settings by key, kept in the data directory. They are written by Save, and when the Engine ends.
namespace engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
std::string GetText(std::string_view key, std::string fallback = {});
void SetInt(std::string_view key, int value);
void SetText(std::string_view key, std::string value);
void Remove(std::string_view key);
void Save();

}  // namespace engine::Preferences
