// The resource manager: manifest, group loading and unloading, look-ups and
// the error text.
#include "framework/resources/resource_manager.h"

#include <utility>

#include "framework/resources/resource_manifest.h"
#include "framework/files/xml_parser.h"

namespace Kit {
namespace {

// An unchecked static_cast: the caller must pick the type that matches record.kind.
template <typename Record>
Record& as(BaseRes& record) {
  return static_cast<Record&>(record);
}

template <typename Record>
const Record& as(const BaseRes& record) {
  return static_cast<const Record&>(record);
}

template <typename Record>
const Record* findRecord(const std::map<std::string, Record>& table, const std::string& id) {
  // The pointer stays valid while the entry stays in the map, since std::map does not move its
  // elements.
  const auto found = table.find(id);
  return found == table.end() ? nullptr : &found->second;
}

}  // namespace

ResourceManager::ResourceManager(SharedImageCache& images, SoundLoader& sounds) : loader_(images, sounds) {}

// "" releases every group, returning all sound slots before the loader they belong to can go.
ResourceManager::~ResourceManager() {
  // Sound slots belong to the application's sound loader: give them back.
  UnloadGroup("");
}

bool ResourceManager::LoadManifest(const std::string& path) {
  XMLParser parser;
  if (!parser.Open(path)) {
    // The lock is taken only here because readManifest takes its own.
    const std::lock_guard lock(mutex_);
    // The text names the file already: no line or file suffix.
    recordError("Resource file not found: " + path);
    return false;
  }
  return readManifest(parser);
}

bool ResourceManager::LoadManifestBuffer(std::string_view bytes, const std::string& fileName) {
  XMLParser parser;
  parser.OpenBuffer(bytes, fileName);
  return readManifest(parser);
}

// Records are read into the same tables as earlier manifests. The result is !failed_, so an error
// kept from before (not yet cleared by StartGroupLoad) makes this call report false even when this
// manifest reads cleanly.
bool ResourceManager::readManifest(XMLParser& parser) {
  const std::lock_guard lock(mutex_);
  ResourceManifestReader reader(tables_);
  if (!reader.Read(parser)) recordError(reader.ErrorText());
  return !failed_;
}

// The first error is kept until StartGroupLoad clears it; later ones are dropped.
void ResourceManager::recordError(const std::string& text) {
  if (failed_) return;
  failed_ = true;
  errorText_ = text;
}

void ResourceManager::StartGroupLoad(const std::string& group) {
  const std::lock_guard lock(mutex_);
  // Clearing here also drops an error left by manifest loading.
  failed_ = false;
  errorText_.clear();
  currentGroup_ = group;
  nextIndex_ = 0;
}

// Skipped records cost no call, so each true result is exactly one load. nextIndex_ moves past a
// record before it is loaded, so a failing record is not retried. An unknown group ends at once
// with no error.
bool ResourceManager::LoadNext() {
  const std::lock_guard lock(mutex_);
  if (failed_) return false;
  const auto group = tables_.groups.find(currentGroup_);
  if (group == tables_.groups.end()) return false;
  const std::vector<BaseRes*>& records = group->second;
  while (nextIndex_ < records.size()) {
    BaseRes& record = *records[nextIndex_++];
    if (record.fromProgram || isLoaded(record)) continue;
    return loadRecord(record);
  }
  return false;
}

bool ResourceManager::LoadGroup(const std::string& group) {
  StartGroupLoad(group);
  // The lock is released between records, so look-ups from other threads can run during a group
  // load.
  while (LoadNext()) {
  }
  const std::lock_guard lock(mutex_);
  if (failed_) return false;
  // An unknown group also gets here, because LoadNext ends it without an error.
  loadedGroups_.insert(group);
  return true;
}

bool ResourceManager::loadRecord(BaseRes& record) {
  std::optional<std::string> error;
  switch (record.kind) {
    case ResourceKind::Image:
      error = loader_.LoadImage(as<ImageRes>(record));
      break;
    case ResourceKind::Sound:
      error = loader_.LoadSound(as<SoundRes>(record));
      break;
    case ResourceKind::Font:
      // findFont takes no lock, so the loader can look up other fonts while mutex_ is held here
      // without locking it twice.
      error = loader_.LoadFont(as<FontRes>(record), [this](const std::string& id) { return findFont(id); });
      break;
  }
  if (error) recordError(*error);
  return !error;
}

void ResourceManager::unloadRecord(BaseRes& record) {
  switch (record.kind) {
    case ResourceKind::Image:
      loader_.Unload(as<ImageRes>(record));
      break;
    case ResourceKind::Sound:
      loader_.Unload(as<SoundRes>(record));
      break;
    case ResourceKind::Font:
      loader_.Unload(as<FontRes>(record));
      break;
  }
}

// The final false is reached only for a kind value outside the three cases.
bool ResourceManager::isLoaded(const BaseRes& record) const {
  switch (record.kind) {
    case ResourceKind::Image:
      return as<ImageRes>(record).IsLoaded();
    case ResourceKind::Sound:
      return as<SoundRes>(record).IsLoaded();
    case ResourceKind::Font:
      return as<FontRes>(record).IsLoaded();
  }
  return false;
}

void ResourceManager::UnloadGroup(const std::string& group) {
  const std::lock_guard lock(mutex_);
  // "" matches every group; each record of a matching group is unloaded.
  for (auto& [name, records] : tables_.groups) {
    if (!group.empty() && name != group) continue;
    for (BaseRes* const record : records) unloadRecord(*record);
    loadedGroups_.erase(name);
  }
}

// Records already loaded by another group still count, so the total is the same whether or not
// they are skipped by LoadNext.
int ResourceManager::countLoadable(const std::vector<BaseRes*>& records) const {
  int count = 0;
  for (const BaseRes* const record : records) {
    if (!record->fromProgram) ++count;
  }
  return count;
}

int ResourceManager::GroupSize(const std::string& group) const {
  const std::lock_guard lock(mutex_);
  int count = 0;
  for (const auto& [name, records] : tables_.groups) {
    if (group.empty() || name == group) count += countLoadable(records);
  }
  return count;
}

bool ResourceManager::IsGroupLoaded(const std::string& group) const {
  const std::lock_guard lock(mutex_);
  return loadedGroups_.contains(group);
}

bool ResourceManager::Failed() const {
  const std::lock_guard lock(mutex_);
  return failed_;
}

std::string ResourceManager::ErrorText() const {
  const std::lock_guard lock(mutex_);
  return errorText_;
}

void ResourceManager::notFound(std::string_view kind, const std::string& id) {
  // The exception names this look-up even when an earlier error is the one
  // kept in the error text.
  const std::string text = std::string(kind) + " resource not found: " + id;
  recordError(text);
  // Called with mutex_ held; the lock_guard of the caller releases it as the exception unwinds.
  throw ResourceManagerException(text);
}

SharedImageRef ResourceManager::RequireImage(const std::string& id) {
  const std::lock_guard lock(mutex_);
  const ImageRes* const record = findRecord(tables_.images, id);
  // notFound never returns, so record is dereferenced only when it was found and loaded.
  if (record == nullptr || !record->IsLoaded()) notFound("Image", id);
  return record->image;
}

Font* ResourceManager::RequireFont(const std::string& id) {
  const std::lock_guard lock(mutex_);
  Font* const font = findFont(id);
  if (font == nullptr) notFound("Font", id);
  return font;
}

int ResourceManager::RequireSound(const std::string& id) {
  const std::lock_guard lock(mutex_);
  const SoundRes* const record = findRecord(tables_.sounds, id);
  if (record == nullptr || !record->IsLoaded()) notFound("Sound", id);
  // The id of the slot the sound loader filled for this record.
  return record->soundId;
}

// No lock: callers already hold mutex_, and FindFont is the locking entry point.
Font* ResourceManager::findFont(const std::string& id) const {
  const FontRes* const record = findRecord(tables_.fonts, id);
  return record != nullptr ? record->font.get() : nullptr;
}

Font* ResourceManager::FindFont(const std::string& id) const {
  const std::lock_guard lock(mutex_);
  return findFont(id);
}

const ImageRes* ResourceManager::GetImageRes(const std::string& id) const {
  const std::lock_guard lock(mutex_);
  // The pointer is used after the lock is released; it stays valid because manager map entries are
  // never erased.
  return findRecord(tables_.images, id);
}

const SoundRes* ResourceManager::GetSoundRes(const std::string& id) const {
  const std::lock_guard lock(mutex_);
  return findRecord(tables_.sounds, id);
}

const FontRes* ResourceManager::GetFontRes(const std::string& id) const {
  const std::lock_guard lock(mutex_);
  return findRecord(tables_.fonts, id);
}

void ResourceManager::SetHardwareAccelerated(bool accelerated) {
  const std::lock_guard lock(mutex_);
  // Taken under the lock so a record is not loaded while the setting changes.
  loader_.SetHardwareAccelerated(accelerated);
}

void ResourceManager::SetFontLoadContext(FontLoadContext context) {
  const std::lock_guard lock(mutex_);
  loader_.SetFontLoadContext(std::move(context));
}

}  // namespace Kit
