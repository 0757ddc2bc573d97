#pragma once

// The engine's classes that screens hold references to.

namespace engine {
class Animator;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class ClipPlayer;
class Graphic;
class Image;
class Material;
class RectTransform;
class Skeleton;
class Slider;
class Sprite;
class Text;
class Toggle;
} // namespace engine
