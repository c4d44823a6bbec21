#pragma once

// For headers that only hold a `Ref` to one of the framework's components.
namespace Corvane::Pulsira {
class UIAnimatable;
class UIEventionBox;
class UIView;
} // namespace Corvane::Pulsira

using Corvane::Pulsira::UIAnimatable;
using Corvane::Pulsira::UIEventionBox;
using Corvane::Pulsira::UIView;
