"""Cut-out bodies: jointed art and its movement, turned into a sheet, a property list and a product_joint row.

    @body(7601, 'a', 'Other/')                      # add_body(id, ages, folder, make, *args) in loops
    def windmill():
        mill = Joint('tower', tower(), front=[Joint('sails', sails(), 0, -120)])
        turning = Sequence(41, {'sails': Track(turn=[(0, 0), (1, 360)]), 'tower': Track(scale_y=wave(.01, centre=1))})
        return Body(mill, [turning])

Coordinates are the painter's: y grows downwards and turns are clockwise. Art is measured, cropped and packed for you.
`product_joint_rows()` gives the database its rows, and `bodies.preview` plays a built body for a contact sheet.
"""
from .bounds import Bounds, measure
from .declarations import ANIMATION_FOLDER, add_body, body, product_joint_rows, row_of
from .figure import Body
from .joint import Joint
from .motion import FRAME_SECONDS, ONE_SHOT_FRAME_SECONDS, Sequence, Track, delayed, eased, hops, wave
from .row import BodyError, Row, check_row

__all__ = ['ANIMATION_FOLDER', 'FRAME_SECONDS', 'ONE_SHOT_FRAME_SECONDS', 'Body', 'BodyError', 'Bounds', 'Joint', 'Row',
           'Sequence', 'Track', 'add_body', 'body', 'check_row', 'delayed', 'eased', 'hops', 'measure',
           'product_joint_rows', 'row_of', 'wave']
