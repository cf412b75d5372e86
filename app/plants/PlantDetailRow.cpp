/*
 * Draws one fact as a row: grey 17-point label, a spacer, then the semibold white value, padded 12
 * points above and below.
 */
#include "app/plants/PlantDetailRow.hpp"

#include "platform/ui/Ui.hpp"

namespace verdeo {

using namespace platform::ui;

View PlantDetailRow::body() const {
  return HStack({
                    Text(label).font(Font::system(17)).foregroundColor(Color::gray),
                    Spacer(),
                    Text(value)
                        .font(Font::system(17, FontWeight::semibold))
                        .foregroundColor(Color::white),
                })
      .padding(Edge::vertical, 12);
}

}  // namespace verdeo
