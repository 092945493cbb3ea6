#include <string>
#include <variant>

#include "engine/Numeric.h"
#include "kinds/PlainKinds.h"
#include "platform/Graphics.h"

void GameObjMsg::KindSetup() {
  ItsMsgPict = Picture::Create(ItsWidth, ItsHeight, 8);
  ItsMsgPict->GraphicsContext().UseOldRenderer = true;
  // Its white ground lets the board show through the text.
  ItsMsgPict->SetTransparent(1);
  ItsMsgPict->PrepareForDrawing();
}

void GameObjMsg::KindReset() {
  const std::string* text = std::get_if<std::string>(&ItsOption);
  if (text == nullptr) return;  // any other option leaves the picture as it was
  // The stage writes it at set-up; its launch in play then finds it written.
  if (hasText_ && *text == written_) return;
  Graphics& g = ItsMsgPict->GraphicsContext();
  g.ForeColor = 0xFFFFFF;
  g.FillRect(0, 0, ItsWidth, ItsHeight);
  g.ForeColor = 0x000000;
  g.DrawString(*text, kTextX, kTextBaseline, kWrapWidth, false);
  // Built here so that the paint neither converts nor allocates.
  ItsMsgPict->PrepareForDrawing();
  written_ = *text;
  hasText_ = true;
}

void GameObjMsg::DrawOverlay(Graphics& g) {
  g.DrawPicture(ItsMsgPict, ToInt(CurrentPosX), ToInt(CurrentPosY));
}
