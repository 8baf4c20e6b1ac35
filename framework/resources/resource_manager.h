// ResourceManager: turns the resource manifest into named images, fonts and
// sounds in load groups, loads a group at once or one record at a time (for
// a progress bar), unloads groups, and hands out loaded resources by id.
// Problems are kept as one error text (the first one counts until the next
// group load starts); manifest errors name the line and the file. The
// require look-ups raise ResourceManagerException for an id that is not
// loaded. Every operation may be called from any thread (the loading thread
// loads while the main thread may look up).
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "framework/graphics/font.h"
#include "framework/graphics/font_data.h"
#include "framework/resources/resource_manager_exception.h"
#include "framework/resources/resource_record_loader.h"
#include "framework/resources/resource_records.h"
#include "framework/resources/shared_image_cache.h"
#include "framework/resources/sound_loader.h"

namespace Kit {

class XMLParser;

class ResourceManager {
 public:
  // Images come from the application's shared-image cache and sounds go to
  // its sound loader; both must outlive the manager.
  ResourceManager(SharedImageCache& images, SoundLoader& sounds);
  ~ResourceManager();
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  // Parses the manifest (read through the package layer) and adds its
  // records. True when no error was recorded.
  bool LoadManifest(const std::string& path);
  // The same for manifest bytes in memory; fileName appears in error texts.
  bool LoadManifestBuffer(std::string_view bytes, const std::string& fileName);

  // Clears the error and starts at the group's first record.
  void StartGroupLoad(const std::string& group);
  // Loads the next record of the current group that is neither loaded nor
  // supplied by the program. True when one was loaded; false when the group
  // is exhausted or loading failed (then Failed()).
  bool LoadNext();
  // StartGroupLoad, then LoadNext until false; true (and the group counted
  // as loaded) when nothing failed.
  bool LoadGroup(const std::string& group);
  // Releases every loaded resource of the group; "" releases all groups.
  void UnloadGroup(const std::string& group);
  // Records of the group over all kinds, without those supplied by the
  // program; "" counts every group.
  int GroupSize(const std::string& group) const;
  bool IsGroupLoaded(const std::string& group) const;

  bool Failed() const;
  std::string ErrorText() const;

  // The loaded resource with the id. Otherwise records "Image resource not
  // found: <id>" (or the Sound/Font form) and throws it.
  SharedImageRef RequireImage(const std::string& id);
  Font* RequireFont(const std::string& id);
  int RequireSound(const std::string& id);
  // The loaded font or null, without error.
  Font* FindFont(const std::string& id) const;

  // Records as the manifest gave them (null for an unknown id). They stay
  // valid as long as the manager.
  const ImageRes* GetImageRes(const std::string& id) const;
  const SoundRes* GetSoundRes(const std::string& id) const;
  const FontRes* GetFontRes(const std::string& id) const;

  void SetHardwareAccelerated(bool accelerated);
  void SetFontLoadContext(FontLoadContext context);

 private:
  bool readManifest(XMLParser& parser);
  // Only the first error counts.
  void recordError(const std::string& text);
  bool loadRecord(BaseRes& record);
  void unloadRecord(BaseRes& record);
  bool isLoaded(const BaseRes& record) const;
  int countLoadable(const std::vector<BaseRes*>& records) const;
  Font* findFont(const std::string& id) const;
  [[noreturn]] void notFound(std::string_view kind, const std::string& id);

  mutable std::mutex mutex_;
  ResourceTables tables_;
  ResourceRecordLoader loader_;
  std::set<std::string> loadedGroups_;
  std::string errorText_;
  bool failed_ = false;
  std::string currentGroup_;
  std::size_t nextIndex_ = 0;
};

}  // namespace Kit
