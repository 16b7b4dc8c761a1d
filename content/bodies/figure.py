"""A jointed figure with its sequences, and the three things the game loads for it: sheet, property list and row."""
from functools import cached_property

from bodies import row as text
from bodies.motion import Track
from bodies.sheet import Sheet

AT_REST = Track()
SHORTEST_SEQUENCE = 2


class Body:
    """`joints` is one Joint or a list of them, back to front, hung from the body's origin.

    `zoom` resizes the whole figure, moves included, so that art can be drawn at any convenient size.
    `size_percent` is the row's c1. The game multiplies places by it, which is undone here, so all that it changes is
    how large a fight draws the body.
    """

    def __init__(self, joints, sequences, zoom=1, size_percent=text.LIFE_SIZE):
        self.roots = joints if isinstance(joints, list) else [joints]
        self.joints = [joint for root in self.roots for joint in root.walk()]
        self.sequences = sequences
        self.zoom = zoom
        self.size_percent = size_percent
        self.units_in_text = int(text.LIFE_SIZE) / int(size_percent)

    @cached_property
    def sheet(self):
        return Sheet([joint.art for joint in self.joints], self.zoom)

    def property_list(self, age):
        frames = {f'{age}{number}.png': joint.art for number, joint in enumerate(self.joints, 1)}
        return self.sheet.property_list(frames)

    def row(self, product_id, age, needed_sequences=1):
        """The checked product_joint row."""
        self.check_tracks(f'body {product_id}{age}')
        row = text.Row(product_id, age, text.write_parts(self._parts()),
                       text.write_animations(map(self._keyframes, self.sequences)),
                       frames=','.join(str(sequence.frames) for sequence in self.sequences),
                       distance=','.join(str(round(sequence.distance * self.zoom * self.units_in_text))
                                         for sequence in self.sequences), c1=self.size_percent)
        text.check_row(row, needed_sequences)
        return row

    def check_tracks(self, title):
        names = {joint.name for joint in self.joints}
        if not self.sequences:
            raise text.BodyError(f'{title}: sequence 0 is missing')
        for number, sequence in enumerate(self.sequences):
            if sequence.frames < SHORTEST_SEQUENCE:
                raise text.BodyError(f'{title}: sequence {number} needs {SHORTEST_SEQUENCE} frames or more')
            strays = sorted(sequence.tracks.keys() - names)
            if strays:
                raise text.BodyError(f'{title}: sequence {number} moves "{strays[0]}", which is no joint')

    def _place(self, x, y):
        return tuple(round(length * self.zoom, 1) * self.units_in_text for length in (x, -y))

    def _parts(self):
        parents = {id(child): index for index, joint in enumerate(self.joints) for child in joint.behind + joint.front}
        for index, joint in enumerate(self.joints):
            anchor = (round(share, 4) for share in self.sheet.cells[joint.art].anchor)
            yield text.Part(parents.get(id(joint), text.NO_PARENT), *anchor, *self._place(joint.x, joint.y), z=index)

    def _keyframes(self, sequence):
        tracks = [self._track(joint, sequence) for joint in self.joints]
        if all(len(keys) == 1 for keys in tracks):
            # A pass is over when its last track ends, and a track of one key takes no time.
            tracks[0].append(tracks[0][0]._replace(frame=sequence.frames))
        return tracks

    def _track(self, joint, sequence):
        poses = sequence.tracks.get(joint.name, AT_REST).keyframes(sequence.frames, joint.opacity)
        return [text.Keyframe(frame, *self._place(joint.x + pose.x, joint.y + pose.y), round(pose.scale_x, 3),
                              round(pose.scale_y, 3), round(pose.turn, 1), round(pose.opacity, 2))
                for frame, pose in poses]
