"""Turns declarations into asset files. Every module in content's folders is imported, and declares what it makes:

    @picture('Replace/Button/ok.png', 160, 60)          # SVG art in units; .png or .jpg; a tuple gives several names
    def ok(): return button_face(160, 60, GREEN, 'OK')

    add_picture('Images/coin.png', 48, 48, coin, centred=True)   # the same for loops; further arguments go to `coin`

    @generated('scores.sqlite')                          # bytes or text; may read what any module declared
    def database(): ...

    @recipe('music/village')                             # any number of files; add_recipe(name, make, *args) in loops
    def village(): yield 'village.mp3', encode(midi)

    @cached                                              # a slow step that returns bytes, kept by its arguments
    def encode(midi): ...

    @contact_sheet('buttons')                            # for build.py --sheets; returns PNG bytes
    def buttons(assets): return gallery(sorted(assets.glob('Replace/Button/*')))

Importing must stay cheap: draw inside the functions. A recipe runs again only when its module, something that module
imports, or a data file has changed. Raise ContentError to stop the build with a plain message.
"""
from .cache import cached
from .pictures import add_picture, document, gallery, picture, render, render_image, encode_png
from .recipes import ContentError, add_recipe, contact_sheet, generated, recipe

__all__ = ['ContentError', 'add_picture', 'add_recipe', 'cached', 'contact_sheet', 'document', 'encode_png',
           'gallery', 'generated', 'picture', 'recipe', 'render', 'render_image']
