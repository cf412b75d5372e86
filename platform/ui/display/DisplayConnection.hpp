#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "platform/ui/display/DisplayHub.hpp"

namespace platform::display {

// One display: a browser's WebSocket (RFC 6455). Outgoing messages are written one at a time in
// order; a tree that is still waiting when a newer one arrives is dropped, since only the latest
// tree matters. A tree's delta goes only where the tree before it went on the wire. Messages other
// than trees sent while the handshake is still under way wait for its end; trees do not, since the
// end of the handshake brings the latest one. Incoming messages are read frame by frame so that an
// oversized one can be skipped while the connection stays up. A display that leaves a message
// unread on the wire for longer than the server allows is closed.
class DisplayConnection : public std::enable_shared_from_this<DisplayConnection> {
 public:
  enum class Kind { tree, other };

  DisplayConnection(boost::asio::ip::tcp::socket socket, std::shared_ptr<DisplayHub> hub);

  void accept(Request upgrade);
  // `revision`: a tree's, so that a later delta knows whether this display holds it.
  void send(std::shared_ptr<const std::string> message, Kind kind, int revision = 0);
  // Whether tree `revision` was the last to go on the wire here: a tree still waiting is dropped
  // for a newer one, so the display reads that one just before whatever tree is sent next.
  bool wasSentTree(int revision) const { return treeOnTheWire_ == revision; }
  void close();

  bool isOpen() const { return open_; }
  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // A page that shows no app screen (the home screen) hears the other messages but no trees.
  void setWantsTrees(bool wants) { wantsTrees_ = wants; }

 private:
  struct Outgoing {
    std::shared_ptr<const std::string> text;
    Kind kind;
    int revision = 0;
  };
  void readFrame();
  void onFrame(boost::beast::error_code error);
  void writeNext();
  void closeStalled();
  void finish();
  void dropQueued();

  boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
  boost::beast::flat_buffer buffer_;
  bool skipping_ = false;
  std::deque<Outgoing> queue_;
  bool writing_ = false;
  boost::asio::steady_timer stalled_;
  std::uint64_t writeSerial_ = 0;
  bool accepting_ = false;  // the handshake is under way
  bool open_ = false;
  bool visible_ = false;
  bool wantsTrees_ = true;
  int treeOnTheWire_ = 0;  // the last tree written or being written
  std::shared_ptr<DisplayHub> hub_;
};

}  // namespace platform::display
