"""Writes every icon. The drawings are in icon_set/, by subject."""

from icon_set import club, controls, flags, money, people
from svgkit import save

BOX = (-24, -24, 48, 48)

if __name__ == "__main__":
    for subject in (club, controls, flags, money, people):
        for draw in subject.ICONS:
            save(f"icons/{draw.__name__}", BOX, *draw())
