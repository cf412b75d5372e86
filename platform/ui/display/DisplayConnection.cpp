#include "platform/ui/display/DisplayConnection.hpp"

#include <algorithm>

#include <boost/asio/post.hpp>

#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/beast/websocket/error.hpp>

#include "platform/foundation/Log.hpp"

namespace platform::display {
namespace beast = boost::beast;
namespace websocket = beast::websocket;

namespace {
// Past this much in one message the peer is not a display gone wrong but a flood: close.
constexpr std::uint64_t floodBytes = 64u << 20;
constexpr std::size_t frameChunk = 64 * 1024;
// Messages waiting behind the one on the wire. A display that reads keeps this near zero; a burst
// of small messages may reach a few hundred while a large tree is on its way.
constexpr std::size_t maxWaiting = 4096;
}  // namespace

DisplayConnection::DisplayConnection(boost::asio::ip::tcp::socket socket,
                                     std::shared_ptr<DisplayHub> hub)
    : ws_(std::move(socket)), stalled_(ws_.get_executor()), hub_(std::move(hub)) {}

void DisplayConnection::accept(Request upgrade) {
  ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
  ws_.read_message_max(floodBytes);
  // The browser offered "verdeo" beside the subprotocol that carried the token, and fails the
  // connection unless the server picks one of its offers.
  ws_.set_option(websocket::stream_base::decorator([](websocket::response_type& response) {
    response.set(beast::http::field::sec_websocket_protocol,
                 std::string(AccessPolicy::subprotocol));
  }));
  accepting_ = true;
  ws_.async_accept(upgrade, [self = shared_from_this()](beast::error_code error) {
    if (error || !self->accepting_ || self->hub_->isShutDown()) return self->finish();
    self->accepting_ = false;
    self->open_ = true;
    // The tree of the moment the handshake ends, not of when it began: trees shown in between
    // were not kept for a connection that was not open yet. It follows the other messages kept
    // meanwhile, as it is newer than they are.
    self->hub_->sendWholeTree(*self);
    if (!self->writing_) self->writeNext();
    self->readFrame();
  });
}

void DisplayConnection::readFrame() {
  ws_.async_read_some(
      buffer_, frameChunk,
      [self = shared_from_this()](beast::error_code error, std::size_t) { self->onFrame(error); });
}

void DisplayConnection::onFrame(beast::error_code error) {
  if (error || hub_->isShutDown()) {
    if (error == websocket::error::message_too_big) hub_->refuse("larger than 64 MiB, closed");
    return finish();
  }
  if (!skipping_ && buffer_.size() > hub_->options().maxMessageBytes) {
    skipping_ = true;
  }
  if (skipping_) buffer_.clear();
  if (ws_.is_message_done()) {
    if (skipping_) {
      hub_->refuse("larger than 1 MiB");
    } else if (!ws_.got_text()) {
      hub_->refuse("not text");
    } else {
      std::string text = beast::buffers_to_string(buffer_.data());
      hub_->receive(*this, text);
    }
    skipping_ = false;
    buffer_.clear();
    if (hub_->isShutDown() || !open_) return finish();
  }
  readFrame();
}

void DisplayConnection::send(std::shared_ptr<const std::string> message, Kind kind, int revision) {
  if (!(open_ || accepting_) || (kind == Kind::tree && !wantsTrees_)) return;
  if (accepting_ && kind == Kind::tree) return;
  if (kind == Kind::tree) {
    // The front entry may be on the wire already; only entries behind it may go.
    auto firstWaiting = queue_.begin() + (writing_ && !queue_.empty() ? 1 : 0);
    queue_.erase(std::remove_if(firstWaiting, queue_.end(),
                                [](const Outgoing& o) { return o.kind == Kind::tree; }),
                 queue_.end());
  }
  queue_.push_back({std::move(message), kind, revision});
  // Trees replace each other, so only other messages pile up here, behind a write the peer does
  // not take; the stall timer ends that, and this bounds what a burst can leave meanwhile.
  if (queue_.size() > maxWaiting) return closeStalled();
  if (open_ && !writing_) writeNext();
}

void DisplayConnection::writeNext() {
  if (queue_.empty() || !open_) {
    writing_ = false;
    return;
  }
  writing_ = true;
  stalled_.expires_after(hub_->options().stalledWriteTimeout);
  stalled_.async_wait([weak = weak_from_this(), serial = ++writeSerial_](beast::error_code error) {
    auto self = weak.lock();
    if (error || !self) return;
    // A main thread that was busy for a while finds the expiry and the write's end ready together;
    // the check waits behind what is ready, and the serial tells this write from a later one.
    boost::asio::post(self->stalled_.get_executor(), [self, serial] {
      if (self->writeSerial_ == serial && self->writing_ && self->open_) self->closeStalled();
    });
  });
  ws_.text(true);
  if (queue_.front().kind == Kind::tree) treeOnTheWire_ = queue_.front().revision;
  ws_.async_write(boost::asio::buffer(*queue_.front().text),
                  [self = shared_from_this()](beast::error_code error, std::size_t) {
                    self->stalled_.cancel();
                    if (!self->queue_.empty()) self->queue_.pop_front();
                    if (error) {
                      self->writing_ = false;
                      return self->finish();
                    }
                    self->writeNext();
                  });
}

void DisplayConnection::dropQueued() {
  // A write in flight still reads the front entry's bytes; it is released when that write ends.
  queue_.erase(queue_.begin() + (writing_ && !queue_.empty() ? 1 : 0), queue_.end());
}

void DisplayConnection::closeStalled() {
  logLine("Display closed: it stopped reading");
  close();
  finish();
}

void DisplayConnection::close() {
  open_ = false;
  accepting_ = false;
  dropQueued();
  stalled_.cancel();
  beast::error_code ignored;
  beast::get_lowest_layer(ws_).socket().shutdown(boost::asio::ip::tcp::socket::shutdown_both,
                                                 ignored);
  beast::get_lowest_layer(ws_).socket().close(ignored);
}

void DisplayConnection::finish() {
  open_ = false;
  accepting_ = false;
  dropQueued();
  hub_->connectionClosed(this);
}

}  // namespace platform::display
