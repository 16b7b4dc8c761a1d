"""Contact sheets of the backdrops."""
from pipeline import contact_sheet, gallery


@contact_sheet('stages')
def stages(assets):
    files = sorted(assets.glob('Replace/Fight/Stage/*.jpg'), key=lambda file: int(file.stem.rpartition('-')[2]))
    return gallery(files, largest=430)


@contact_sheet('maps')
def maps(assets):
    return gallery(sorted(assets.glob('Replace/Fight/MapDesign/bg-map-design-*.jpg')), largest=655)


@contact_sheet('tower-map')
def tower_map(assets):
    return gallery([assets / 'Replace/Fight/TowerOblivion/bg-tower-oblivion-map.jpg'], width=1156, largest=3500)


@contact_sheet('care-backdrops')
def care_backdrops(assets):
    return gallery(sorted(assets.glob('Replace/Store/ProductUpdate/**/CardLevelBack*.jpg')), largest=430)
