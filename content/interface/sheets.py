"""The contact sheets of the shared skin."""
from pipeline import contact_sheet, gallery


def pictures_in(assets, *patterns):
    return [file for pattern in patterns for file in sorted(assets.glob(pattern))]


@contact_sheet('skin-controls')
def controls(assets):
    return gallery(pictures_in(assets, 'Replace/Button/**/*.png', 'Replace/Element/**/*.png', 'Images/Button/*.png',
                               'Images/ResourceBar/*.png', 'Images/Particles/*.png'), largest=200)


@contact_sheet('skin-windows')
def windows(assets):
    return gallery(pictures_in(assets, 'Replace/Store/**/*.png', 'Images/Store/*.png'), largest=300)
