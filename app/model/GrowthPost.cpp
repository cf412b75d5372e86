/*
 * Describes how a growth post is stored and builds new posts. entityDescription gives the store
 * one shared schema of six attributes plus a factory, and the private constructor binds every post
 * to it. create fills each attribute by its Attribute index. imageURL and photoKey derive the
 * photo's fetch address and cache name from the post's id.
 */
#include "app/model/GrowthPost.hpp"

namespace verdeo {

using platform::store::AttributeType;

const platform::store::Entity& GrowthPost::entityDescription() {
  // A function-local static is built once, on first call, and then shared by every post. The
  // attribute list is in the same order as the Attribute enum that setValue is called with.
  static const platform::store::Entity entity{
      "GrowthPost",
      {
          {"id", AttributeType::uuid},
          {"plantID", AttributeType::uuid},
          {"imageData", AttributeType::bytes},
          {"caption", AttributeType::string},
          {"dateCreated", AttributeType::date},
          {"plantName", AttributeType::string},
      },
      [] { return std::shared_ptr<Record>(new GrowthPost()); }};
  return entity;
}

GrowthPost::GrowthPost() : Record(entityDescription()) {}

std::shared_ptr<GrowthPost> GrowthPost::create(const platform::Uuid& plantID,
                                               std::optional<platform::store::Bytes> imageData,
                                               std::string caption, std::string plantName,
                                               const platform::Clock& clock) {
  std::shared_ptr<GrowthPost> post(new GrowthPost());
  // Each call draws a random id, so two posts made from the same arguments are still distinct
  // records.
  post->setValue(kId, platform::Uuid::random());
  post->setValue(kPlantID, plantID);
  post->setValue(kImageData, std::move(imageData));
  post->setValue(kCaption, std::move(caption));
  // The creation time comes from the injected clock rather than the system time, so a caller can
  // fix it.
  post->setValue(kDateCreated, clock.now());
  post->setValue(kPlantName, std::move(plantName));
  return post;
}

std::string GrowthPost::imageURL() const {
  // The id is followed by "?v=" and the current bytesVersion(), so the URL text changes whenever
  // that number does.
  return "/store/GrowthPost/" + id().string() + "/imageData?v=" + std::to_string(bytesVersion());
}

std::string GrowthPost::photoKey() const {
  return "GrowthPost-" + id().string();
}

}  // namespace verdeo
