"""Walks the tutorial's purchases, since a new player who cannot pay for one of them is stuck."""
from collections import Counter

from .campaign import reward_of

# The game's fixed price of raising a creature from level 1 to 5, on a screen that cannot be left before.
FIRST_LEVELS = {'food': 110, 'coins': 440}


def first_card(roster, level):
    """The market's leftmost card, at which the tutorial points: the newest species the player may buy."""
    offered = [species for species in roster.all if species.level <= level]
    return max(offered, key=lambda species: (species.level, species.id), default=None)


def check_tutorial(account, roster, campaign):
    wallet = Counter({resource: row.number('amount') for resource, row in account.wallet.items()})

    def pay(price, what, battle):
        for resource, amount in price.items():
            battle.require(wallet[resource] >= amount,
                           f'the tutorial then needs {amount} {resource} for {what}, but has {wallet[resource]}')
        wallet.subtract(price)

    def win_and_buy(battle):
        battle.require(battle.number('idle_xp') == 0, 'idle xp would change the card that the tutorial points at')
        wallet.update(reward_of(battle))
        card = first_card(roster, account.level_at(wallet['xp']))
        battle.require(card, 'the tutorial then buys a creature, but none is unlocked')
        pay(card.price, card.name, battle)
        return card

    first, second = campaign.battles[1], campaign.battles[2]
    win_and_buy(first)
    pay(FIRST_LEVELS, 'the first level-ups', first)
    card = win_and_buy(second)
    second.require('gems' in card.price, f'the tutorial then buys a creature for gems, but points at {card.name}')
