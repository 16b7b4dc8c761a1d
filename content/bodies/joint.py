"""The tree of pictures that a body is made of, in the painter's coordinates (y grows downwards)."""
from dataclasses import dataclass, field


@dataclass
class Joint:
    """One sprite, drawn around its pivot and hung at (x, y) from its parent's pivot.

    Joints may share a name; they then move alike. A joint without art only carries its children, and is dropped
    when it has none. Joints with the same art share one place on the sheet. Turning and scaling pass on to the
    children, opacity does not.
    """
    name: str
    art: str = ''
    x: float = 0
    y: float = 0
    behind: list = field(default_factory=list)
    front: list = field(default_factory=list)
    opacity: float = 1

    def is_empty(self):
        return not self.art and all(child.is_empty() for child in self.behind + self.front)

    def walk(self):
        """This joint and all that hang on it, back to front."""
        for child in self.behind:
            yield from child.walk()
        if not self.is_empty():
            yield self
        for child in self.front:
            yield from child.walk()

    def draw(self, turns=None):
        """The assembled picture; `turns` maps joint names to clockwise degrees."""
        def group(joints):
            return ''.join(joint.draw(turns) for joint in joints if not joint.is_empty())

        own = self.art if self.opacity else ''
        if 0 < self.opacity < 1:
            own = f'<g opacity="{self.opacity}">{own}</g>'
        turn = (turns or {}).get(self.name, 0)
        return (f'<g transform="translate({self.x:.1f} {self.y:.1f}) rotate({turn:.1f})">'
                f'{group(self.behind)}{own}{group(self.front)}</g>')
