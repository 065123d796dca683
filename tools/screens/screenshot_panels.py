"""Writes the two overlays of the photo mode: the viewfinder over the frozen voyage
(back to the harbor, next camera with its number, the shutter) and the preview of the
picture just taken with discard, save and share."""

import os

from ui import *  # noqa: F401,F403

ICON_CAMERA = "\uf030"
ICON_VIDEO = "\uf03d"
ICON_BACK = "\uf060"
ICON_SAVE = "\uf019"
ICON_SHARE = "\uf064"
ICON_TRASH = "\uf1f8"


def corner(name, anchor, flip_x, flip_y):
    """One bracket of the viewfinder frame, drawn from two thin bars."""
    sx, sy = (-1 if flip_x else 1), (-1 if flip_y else 1)
    return node(name, rect(anchor, anchor, size=(0, 0)), [], [
        node("Across", rect(size=(120, 8)), [image(rounded(4), "#FFFFFFCC")], position=(sx * 60, 0)),
        node("Down", rect(size=(8, 120)), [image(rounded(4), "#FFFFFFCC")], position=(0, sy * 60)),
    ], position=(sx * 70, sy * 70))


def make_screenshot():
    shutter = node("TakeScreenshot", rect((0.5, 0), size=(190, 190)),
                   [{"type": "MyButton", "targetGraphic": "@/Face"}], [
        node("Shadow", rect(size=(220, 220)), [image("gen:shadow?radius=95&blur=14", "#00000066", "Sliced")],
             position=(0, -6)),
        node("Ring", stretch(), [image("gen:circle?radius=128&border=10", WHITE)]),
        node("Face", stretch(22), [image("gen:circle?radius=128&border=0", WHITE, raycast=True)]),
        node("Icon", stretch(), [text(ICON_CAMERA, 64, "Icons", INK, best_fit=False)]),
    ], position=(0, 140))
    # Clear of the viewfinder's bottom brackets.
    camera = button("CameraButton", (420, 120), NAVY_GLASS, "CAMERA 1", "CameraNumber", 38, WHITE, ICON_VIDEO,
                    GOLD, anchor=(1, 0), position=(-340, 150), border="#FFFFFF40")
    back = button("PauseButton", (420, 120), NAVY_GLASS, "HARBOR", "BackText", 38, WHITE, ICON_BACK, GOLD,
                  anchor=(0, 0), position=(340, 150), border="#FFFFFF40")
    frame = [corner("TopLeft", (0, 1), False, True), corner("TopRight", (1, 1), True, True),
             corner("BottomLeft", (0, 0), False, False), corner("BottomRight", (1, 0), True, False)]
    fields = {"type": "MakeScreenshot", "cameraNumberText": "CameraButton/CameraNumber",
              "backText": "PauseButton/BackText"}
    return finish(node("MakeScreenshot", stretch(), [canvas_group(), fields], [
        *frame,
        node("BottomShade", rect((0, 0), (1, 0), pivot=(0.5, 0), size=(0, 360)),
             [image("gen:gradient?from=#07152600&to=#071526A0&dir=vertical&size=256", WHITE, "Simple")]),
        back, shutter, camera,
    ]))


def share_screenshot():
    def action(name, fill, caption, caption_name, icon, color, x):
        return button(name, (460, 120), fill, caption, caption_name, 36, color, icon, color, anchor=(0.5, 0),
                      position=(x, 100))
    fields = {"type": "ShareScreenshot", "displayImage": "Picture/Photo", "shareText": "ShareButton/ShareText",
              "saveText": "SaveButton/SaveText", "discardText": "DiscardButton/DiscardText"}
    return finish(node("ShareScreenshot", stretch(), [canvas_group(), fields], [
        node("Backdrop", stretch(), [image(None, "#071526D9", raycast=True)]),
        # Sized to the picture by the component, at most this.
        node("Picture", rect(size=(1360, 780)), [], [
            node("Shadow", stretch(-30), [image("gen:shadow?radius=20&blur=24", "#00000080", "Sliced")],
                 position=(0, -10)),
            node("Mount", stretch(), [image(rounded(20), SAND)]),
            node("Photo", stretch(16), [{**image(None, WHITE), "preserveAspect": True}]),
        ], position=(0, 70)),
        action("DiscardButton", CORAL, "DISCARD", "DiscardText", ICON_TRASH, WHITE, -500),
        action("SaveButton", TEAL, "SAVE", "SaveText", ICON_SAVE, WHITE, 0),
        action("ShareButton", GOLD, "SHARE", "ShareText", ICON_SHARE, INK, 500),
    ]))


def write_all(assets):
    write(os.path.join(assets, "Interfaces", "MakeScreenshot.json"), make_screenshot())
    write(os.path.join(assets, "Interfaces", "ShareScreenshot.json"), share_screenshot())
