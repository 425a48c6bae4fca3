#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace skarnel {

// A message with up to three buttons. The caller shows the object and fills it; any button hides it again.
class AlertPopupScript final : public Component {
 public:
  // Every button passes true.
  using Action = std::function<void(bool)>;

  Ref<Label> lbl_Msg;
  // Each may be absent. One that is there has a touch area, and a label among its children.
  Ref<Object> m_OkButton;
  Ref<Object> m_PositiveButton;
  Ref<Object> m_NegativeButton;
  Ref<Object> m_OverLay;

  // A button with an empty text is left out.
  void SetMessage(const std::string& msg, const std::string& okText, Action okCallBack,
                  const std::string& positiveText = {}, Action positivCallBack = {},
                  const std::string& negativeText = {}, Action negativeCallBack = {});

  void OkButtonOnTap() { Answer(_OkCallBack); }
  void PositiveButtonOnTap() { Answer(_PositivCallBack); }
  void NegativeButtonOnTap() { Answer(_NegativeCallBack); }
  // The back key: presses the first visible one of OK, negative and positive.
  void CloseOnClrTap();

 private:
  void Start() override;
  // By value, because the action may replace itself through SetMessage.
  void Answer(Action action);

  Action _OkCallBack;
  Action _PositivCallBack;
  Action _NegativeCallBack;
};

}  // namespace skarnel
